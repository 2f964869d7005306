#pragma once
#include "engine/core/InlineFunction.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/step/core/SceneServices.h"

namespace engine {
class Image;
}

namespace game {

// The two-panel curtain that hides screen changes. Two images in the camera's background
// colour slide in from the left and right edges until together they cover the screen
// (DoAnimationIn), and slide back out to uncover it (DoAnimationOut), raising the transition
// events of CanvasManager on the way. The panels are UI elements anchored at their parent's
// centre: at anchored x = 0 they cover the screen, and the slides drive their local x, which
// is the same number.
class AnimationTransition : public SceneServices {
public:
    engine::Ref<engine::Image> leftImage;   // left curtain panel, set in the scene
    engine::Ref<engine::Image> rightImage;  // right curtain panel, set in the scene
    float ratio = 1.0f;     // factor on the screen width for the panels' off-screen offset
    float timeAnim = 0.6f;  // seconds, duration of each slide
    float divide = 2.0f;    // divisor of that offset: ratio 1 / divide 2 = half the screen width

    using Callback = engine::InlineFunction<void()>;

    // Closes the curtain: activates this object, raises OnAnimationTransitionInStart, puts the
    // panels off-screen and slides them together over timeAnim (quadratic ease-in, game time).
    // Once the left panel is in place it collects garbage and sets the target frame rate, and
    // 0.2 s of real time later raises OnAnimationTransitionInEnd and runs `callback` (if any).
    void DoAnimationIn(Callback callback = {});
    // Opens the curtain: raises OnAnimationTransitionOutStart, puts the panels in their covering
    // place and, after 0.3 s, slides them apart over timeAnim (quadratic ease-out). Once the
    // right panel is out it raises OnAnimationTransitionOutEnd, deactivates this object and
    // runs `callback` (if any).
    void DoAnimationOut(Callback callback = {});

    // The panels' off-screen offset in canvas units: ratio x screen width / divide.
    float OffscreenOffset() const;

    // Every activation shows a closed curtain in the current background colour.
    void OnEnable() override;

private:
    void PaintPanels();
    void PlacePanels(float leftX, float rightX);
    // Ends slides still running from an earlier call, so that their completions (which
    // deactivate the curtain or run an old callback) cannot fire into the new one.
    void StopSlides();
    void OnCovered();
    void OnCoveredAndWaited();
    void OnUncovered();

    // Held here rather than in the tween callbacks, which have room for a few pointers only.
    Callback inCallback_;
    Callback outCallback_;
    engine::Tween leftSlide_;
    engine::Tween rightSlide_;
    engine::Tween coveredWait_;
};

}  // namespace game
