/*
 * Turns SDL key events into the engine's named input. Six held flags are the only state: the two
 * direction flags are combined into one axis value, while the other four queue a button event when
 * they change. ReleaseAll puts everything back to rest through the same two paths.
 */
#include "platform/sdl/KeyAxes.h"

#include "engine/input/Input.h"

namespace platform::sdl {
namespace {
constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kJump = "Jump";
constexpr const char* kVertical = "Vertical";
constexpr const char* kSubmit = "Submit";
constexpr const char* kCancel = "Cancel";

// Sets `held` to `down`; a press that changes it queues the button's event.
void Press(bool& held, bool down, const char* button) {
    // ReleaseAll relies on this: a button that is already up queues nothing, and neither does the
    // key-up that arrives after it.
    if (held == down) return;
    held = down;
    if (down)
        engine::Input::QueueButtonDown(button);
    else
        engine::Input::QueueButtonUp(button);
}
}  // namespace

void KeyAxes::OnEvent(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return;
    const bool down = e.type == SDL_KEYDOWN;
    // Dropping repeats also keeps a key still down after ReleaseAll from counting as pressed again
    // until it is let go.
    if (down && e.key.repeat) return;
    switch (e.key.keysym.sym) {
        case SDLK_LEFT:
        case SDLK_a:
            left_ = down;
            PublishAxis();
            break;
        case SDLK_RIGHT:
        case SDLK_d:
            right_ = down;
            PublishAxis();
            break;
        case SDLK_SPACE:
        case SDLK_w:
        case SDLK_UP: Press(jump_, down, kJump); break;
        case SDLK_s:
        case SDLK_DOWN: Press(dive_, down, kVertical); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Press(submit_, down, kSubmit); break;
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE: Press(cancel_, down, kCancel); break;
        default: break;
    }
}

void KeyAxes::ReleaseAll() {
    left_ = right_ = false;
    PublishAxis();
    Press(jump_, false, kJump);
    Press(dive_, false, kVertical);
    Press(submit_, false, kSubmit);
    Press(cancel_, false, kCancel);
}

void KeyAxes::PublishAxis() const {
    engine::Input::SetAxis(kHorizontal, (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f));
}

}  // namespace platform::sdl
