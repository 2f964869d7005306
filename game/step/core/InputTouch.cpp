#include "game/step/core/InputTouch.h"

#include "engine/input/Input.h"
#include "engine/ui/UIInput.h"

namespace game {

void InputTouch::Update() {
    if (engine::Input::touchCount() < 1) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return;
    // A touch on a control is the control's, not a jump; a key's tap never is a control's.
    if (touch.fingerId != engine::Input::kKeyTapFinger && engine::UIInput::SelectableAt(touch.position) != nullptr) return;
    if (touch.position.x < static_cast<float>(engine::Screen::width()) * 0.5f)
        _OnTouchLeft();
    else
        _OnTouchRight();
}

void InputTouch::_OnTouchLeft() {
    OnTouchScreen.Raise();
    OnTouchLeft.Raise();
}

void InputTouch::_OnTouchRight() {
    OnTouchScreen.Raise();
    OnTouchRight.Raise();
}

}  // namespace game
