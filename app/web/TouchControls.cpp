/*
 * Feeds on-screen controls into the engine's input as a horizontal axis and button events. Loading
 * a scene decides whether they show, depending on an active player; Press then passes on each
 * change, with held_ remembering what is down. Hiding them releases whatever is still held.
 */
#include "app/web/TouchControls.h"

#include <emscripten/emscripten.h>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/bouncer/BouncerNames.h"
#include "game/bouncer/ControlsHint.h"
#include "game/bouncer/PlayerController.h"

// The page's part (index.html): shows or hides the controls over the canvas.
EM_JS(void, sf_show_controls, (int show), { if (Module['showControls']) Module['showControls'](show !== 0); });

namespace web {
namespace {

void SteerFrom(const bool* held) {
    // Both sides held cancel out: 1 - 1 gives 0.
    const float left = held[TouchControls::kLeft] ? 1.0f : 0.0f;
    const float right = held[TouchControls::kRight] ? 1.0f : 0.0f;
    engine::Input::SetAxis(game::bouncer::kHorizontalAxis, right - left);
}

const char* ButtonOf(int control) {
    return control == TouchControls::kJump ? game::bouncer::kJumpButton : game::bouncer::kVerticalButton;
}

}  // namespace

void TouchControls::Press(int control, bool down) {
    // An equal state means a repeat, so a held jump queues one button down and one up.
    if (!enabled_ || !shown_ || control < 0 || control >= kCount || held_[control] == down) return;
    held_[control] = down;
    if (control == kLeft || control == kRight) {
        SteerFrom(held_);
    } else if (down) {
        engine::Input::QueueButtonDown(ButtonOf(control));
    } else {
        engine::Input::QueueButtonUp(ButtonOf(control));
    }
}

void TouchControls::SceneLoaded() {
    if (!enabled_) return;
    const auto* player = engine::FindObjectOfType<game::PlayerController>();
    Show(player && player->isActiveAndEnabled());
    // The level's hint then names these controls rather than keys.
    if (auto* hint = engine::FindObjectOfType<game::ControlsHint>()) hint->UseTouchText(true);
}

void TouchControls::Show(bool shown) {
    // Must run before shown_ turns false, since Press ignores calls while hidden and the axis or a
    // button would stay held.
    if (!shown) ReleaseAll();
    shown_ = shown;
    sf_show_controls(shown ? 1 : 0);
}

void TouchControls::ReleaseAll() {
    for (int control = 0; control < kCount; ++control) Press(control, false);
}

}  // namespace web
