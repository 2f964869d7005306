#include "game/step/core/InputTouch.h"

#include "engine/input/Input.h"
#include "engine/ui/UIInput.h"

namespace game {

void InputTouch::Update() {
    if (engine::Input::touchCount() < 1) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return;
    if (engine::UIInput::SelectableAt(touch.position) != nullptr) return;  // the control's tap, not a jump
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
