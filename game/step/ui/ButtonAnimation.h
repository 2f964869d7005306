#pragma once
#include "engine/tween/Tween.h"
#include "engine/ui/PointerClickHandler.h"

namespace game {

// The press animation of a button: a tap shrinks the button to half its size over animTime,
// then hands the press to the scene's CanvasManager (OnClickedButton with this object, which
// ignores buttons that are not interactable) and grows the button back over animTime.
//
// The press is forwarded whether or not the button is interactable. A second tap while the
// button is still shrinking replaces the first press, which is never forwarded. Whatever the
// taps, the button grows back to its size at rest: the scale it had when a tap found it still.
// Only the scale tweens this component started are stopped by a new tap; the button's other
// motions (a button group sliding it in) go on.
class ButtonAnimation : public engine::PointerClickHandler {
public:
    const float animTime = 0.2f;  // seconds of the shrink and of the grow; fixed

    void OnPointerClick() override;
    // Stops this component's running scale tween without completing it, then tweens the local
    // scale uniformly to `toS` over `duration` (default ease); `onComplete` runs at the end.
    void DoScale(float toS, float duration, engine::TweenCallback onComplete = {});

    // The uniform scale the button grows back to.
    float restScale() const { return restScale_; }
    // Whether a shrink or a grow is running.
    bool IsAnimating() const { return scaleTween_.IsActive(); }

private:
    void Forward();

    engine::Tween scaleTween_;
    float restScale_ = 1.0f;
};

}  // namespace game
