#pragma once
#include "engine/core/Object.h"
#include "game/step/core/SceneServices.h"

namespace engine {
class RectTransform;
}

namespace game {

// The tutorial hint: a left and a right text (and whatever else the hint object holds as
// direct children). When the curtain starts opening, the children slide in the way a button
// group enters. Every left or right touch pulses that side's text (down to 0.8 and back, each
// half over animTime()). Two seconds of game time after the first touch the children slide out
// with back ease-in and the hint's object is deactivated for the rest of the scene.
class AnimationTextTuto : public SceneServices {
public:
    float delay = 0.0f;           // seconds before the children start sliding; set in the scene
    bool firstTouchDone = false;  // the first touch has been seen
    engine::Ref<engine::RectTransform> textLeft;   // pulses on a left touch; set in the scene
    engine::Ref<engine::RectTransform> textRight;  // pulses on a right touch; set in the scene

    static constexpr float kPulseScale = 0.8f;
    static constexpr float kOvershoot = 0.6f;         // of the pulse's back eases
    static constexpr float kSlideOutAfter = 2.0f;     // seconds of game time after the first touch

    // Half the player's jump time: the pulse's two halves each last this long.
    float animTime() const;

    // Handlers: CanvasManager::OnAnimationTransitionOutStart and InputTouch's side events.
    void OnAnimationTransitionOutStart();
    void OnTouchLeft();
    void OnTouchRight();

    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Pulse(engine::RectTransform* text);
    void FirstTouch();
    void SlideOut();
};

}  // namespace game
