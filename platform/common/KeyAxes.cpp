/*
 * Translates key events into the engine's named axis and buttons, and separately into screen taps
 * and pause commands. KeyAxes remembers what is held, so that only changes of a button reach the
 * engine's queue.
 */
#include "platform/common/KeyAxes.h"

#include "engine/input/Input.h"

namespace platform {
namespace {
constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kJump = "Jump";
constexpr const char* kVertical = "Vertical";
constexpr const char* kSubmit = "Submit";
constexpr const char* kCancel = "Cancel";

// Sets `held` to `down`; a press that changes it queues the button's event.
void Press(bool& held, bool down, const char* button) {
    // No change queues nothing, so ReleaseAll sends an up event only for buttons that were down.
    if (held == down) return;
    held = down;
    if (down)
        engine::Input::QueueButtonDown(button);
    else
        engine::Input::QueueButtonUp(button);
}
}  // namespace

Key KeyFromCode(std::string_view code) {
    struct Name {
        std::string_view code;
        Key key;
    };
    static constexpr Name kNames[] = {
        {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},      {"ArrowDown", Key::Down},
        {"KeyA", Key::A},         {"KeyD", Key::D},           {"KeyS", Key::S},          {"KeyW", Key::W},
        {"KeyP", Key::P},         {"Space", Key::Space},      {"Enter", Key::Enter},     {"NumpadEnter", Key::Enter},
        {"Escape", Key::Escape},  {"Backspace", Key::Backspace},
    };
    for (const Name& n : kNames)
        if (n.code == code) return n.key;
    // Codes outside the table become Other, which CommandOf and OnKey both ignore.
    return Key::Other;
}

KeyCommand CommandOf(Key key, bool escapePauses) {
    switch (key) {
        case Key::Left:
        case Key::A: return KeyCommand::TapLeft;
        case Key::Right:
        case Key::D: return KeyCommand::TapRight;
        case Key::P: return KeyCommand::TogglePause;
        // Escape also presses Cancel in OnKey, whatever `escapePauses` says.
        case Key::Escape: return escapePauses ? KeyCommand::TogglePause : KeyCommand::None;
        default: return KeyCommand::None;
    }
}

void KeyAxes::OnKey(Key key, bool down, bool repeat) {
    // Without this, the repeats of a key still held after ReleaseAll would press its button again.
    if (down && repeat) return;
    switch (key) {
        case Key::Left:
        case Key::A:
            left_ = down;
            PublishAxis();
            break;
        case Key::Right:
        case Key::D:
            right_ = down;
            PublishAxis();
            break;
        case Key::Space:
        case Key::W:
        case Key::Up: Press(jump_, down, kJump); break;
        case Key::S:
        case Key::Down: Press(dive_, down, kVertical); break;
        case Key::Enter: Press(submit_, down, kSubmit); break;
        case Key::Escape:
        case Key::Backspace: Press(cancel_, down, kCancel); break;
        default: break;
    }
}

void KeyAxes::ReleaseAll() {
    // Cleared before PublishAxis, which works the axis out from these two flags.
    left_ = right_ = false;
    PublishAxis();
    Press(jump_, false, kJump);
    Press(dive_, false, kVertical);
    Press(submit_, false, kSubmit);
    Press(cancel_, false, kCancel);
}

void KeyAxes::PublishAxis() const {
    // Opposite keys cancel out: with right held, pressing left gives 1 - 1 = 0, and letting left
    // go brings back +1.
    engine::Input::SetAxis(kHorizontal, (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f));
}

}  // namespace platform
