/*
 * Slides two panels over and off the screen and turns the ends of those slides into events and
 * callbacks. One panel carries the completion in each direction: the left one on closing, the
 * right one on opening. Closing goes on through a garbage collection and a real-time wait before
 * the caller is told, while opening reports at once and switches the object off. Both directions
 * share the tween handles, so a new transition first kills what the previous one left running.
 */
#include "game/step/ui/AnimationTransition.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/step/core/GameManager.h"
#include "game/step/ui/CanvasManager.h"

namespace game {
namespace {

constexpr float kOutDelay = 0.3f;      // seconds of game time before the panels slide apart
constexpr float kCoveredWait = 0.2f;   // seconds of real time between covering and InEnd

// A curtain panel is a UI element: the scene gives it a RectTransform.
engine::RectTransform& RectOf(const engine::Image& image) { return *image.GetComponent<engine::RectTransform>(); }

}  // namespace

float AnimationTransition::OffscreenOffset() const {
    // In the panels' canvas units: the screen's width as the canvas measures it.
    const engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    // Without a RectTransform the engine's screen width stands in. On a canvas 1080 wide with
    // divide 2, ratio 1.5 gives an offset of 810.
    const float width = rect ? rect->CanvasSize().x : static_cast<float>(engine::Screen::width());
    return ratio * width / divide;
}

void AnimationTransition::OnEnable() {
    PaintPanels();
    PlacePanels(0.0f, 0.0f);
}

void AnimationTransition::DoAnimationIn(Callback callback) {
    StopSlides();
    inCallback_ = std::move(callback);
    // An inactive object runs OnEnable when activated, which puts the panels at 0, so the
    // off-screen placing has to come later.
    gameObject().SetActive(true);
    if (CanvasManager* canvas = canvasManager()) canvas->_AnimationTransitionInStart();
    PaintPanels();
    const float offset = OffscreenOffset();
    PlacePanels(-offset, offset);

    leftSlide_ = engine::tweens::LocalMoveX(leftImage->transform(), 0.0f, timeAnim)
                     .SetEase(engine::Ease::InQuad)
                     .OnComplete([self = engine::Ref<AnimationTransition>(this)] {
                         if (self) self->OnCovered();
                     });
    rightSlide_ = engine::tweens::LocalMoveX(rightImage->transform(), 0.0f, timeAnim).SetEase(engine::Ease::InQuad);
}

void AnimationTransition::DoAnimationOut(Callback callback) {
    StopSlides();
    outCallback_ = std::move(callback);
    if (CanvasManager* canvas = canvasManager()) canvas->_AnimationTransitionOutStart();
    PaintPanels();
    PlacePanels(0.0f, 0.0f);

    const float offset = OffscreenOffset();
    // With timeAnim 0.6 both slides end 0.9 s of game time after this call.
    leftSlide_ = engine::tweens::LocalMoveX(leftImage->transform(), -offset, timeAnim)
                     .SetEase(engine::Ease::OutQuad)
                     .SetDelay(kOutDelay);
    rightSlide_ = engine::tweens::LocalMoveX(rightImage->transform(), offset, timeAnim)
                      .SetEase(engine::Ease::OutQuad)
                      .SetDelay(kOutDelay)
                      .OnComplete([self = engine::Ref<AnimationTransition>(this)] {
                          if (self) self->OnUncovered();
                      });
}

void AnimationTransition::PaintPanels() {
    // Read at each call, so the curtain matches a background colour that has changed since the
    // last transition.
    const engine::Color background = cam()->backgroundColor;
    leftImage->color = background;
    rightImage->color = background;
}

void AnimationTransition::PlacePanels(float leftX, float rightX) {
    engine::RectTransform& left = RectOf(*leftImage);
    engine::RectTransform& right = RectOf(*rightImage);
    left.SetAnchoredPosition({leftX, left.anchoredPosition().y});
    right.SetAnchoredPosition({rightX, right.anchoredPosition().y});
}

void AnimationTransition::StopSlides() {
    leftSlide_.Kill();
    rightSlide_.Kill();
    // The wait belongs to the closing too: left alive, it would raise the InEnd event and run the
    // stored callback during the next transition.
    coveredWait_.Kill();
}

void AnimationTransition::OnCovered() {
    // The screen is hidden: a good moment for a full collection, and to restore the frame
    // pacing before the next scene.
    engine::Application::CollectGarbage();
    engine::Application::SetTargetFrameRate(GameManager::FrameRate);
    // Counted in real time, so the wait does not depend on how fast game time runs.
    coveredWait_ = engine::TweenService::Current()
                       .DelayedCall(kCoveredWait,
                                    [self = engine::Ref<AnimationTransition>(this)] {
                                        if (self) self->OnCoveredAndWaited();
                                    },
                                    engine::TimeMode::Real)
                       .SetOwner(GetId());
}

void AnimationTransition::OnCoveredAndWaited() {
    if (CanvasManager* canvas = canvasManager()) canvas->_AnimationTransitionInEnd();
    // Taken out first: the callback may start another transition, which sets a new one.
    Callback callback = std::move(inCallback_);
    if (callback) callback();
}

void AnimationTransition::OnUncovered() {
    if (CanvasManager* canvas = canvasManager()) canvas->_AnimationTransitionOutEnd();
    // Deactivated before the callback runs: a callback that closes the curtain again activates
    // this object, and a later deactivation would undo that.
    gameObject().SetActive(false);
    Callback callback = std::move(outCallback_);
    if (callback) callback();
}

}  // namespace game
