/*
 * Drives the tutorial hint from three events: the curtain's opening starts the slide-in, and the
 * two touch events pulse a text and arm the slide-out. Pulses repeat with later touches, whereas
 * the exit countdown starts once. The slide-in and the slide-out are given the same delay value.
 */
#include "game/step/ui/AnimationTextTuto.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/RectTransform.h"
#include "game/step/core/InputTouch.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/CanvasManager.h"
#include "game/step/ui/ChildSlide.h"

namespace game {

float AnimationTextTuto::animTime() const {
    // Without a player the duration is 0. An animTime of 0.4 gives 0.2 s per half.
    const PlayerManager* player = playerManager();
    return player ? player->animTime * 0.5f : 0.0f;
}

void AnimationTextTuto::OnEnable() {
    SubscribeWhileEnabled<&AnimationTextTuto::OnTouchLeft>(InputTouch::OnTouchLeft);
    SubscribeWhileEnabled<&AnimationTextTuto::OnTouchRight>(InputTouch::OnTouchRight);
    SubscribeWhileEnabled<&AnimationTextTuto::OnAnimationTransitionOutStart>(
        CanvasManager::OnAnimationTransitionOutStart);
}

void AnimationTextTuto::OnCloned(const engine::CloneMap& map) {
    map.Remap(textLeft);
    map.Remap(textRight);
}

void AnimationTextTuto::OnAnimationTransitionOutStart() {
    Unsubscribe<&AnimationTextTuto::OnAnimationTransitionOutStart>(
        CanvasManager::OnAnimationTransitionOutStart);
    child_slide::SlideIn(gameObject(), delay);
}

void AnimationTextTuto::OnTouchLeft() {
    Pulse(textLeft.Get());
    FirstTouch();
}

void AnimationTextTuto::OnTouchRight() {
    Pulse(textRight.Get());
    FirstTouch();
}

void AnimationTextTuto::Pulse(engine::RectTransform* text) {
    if (text == nullptr) return;
    // Read once, so that the shrink and the return last equally long even if the player's animTime
    // changes between them.
    const float half = animTime();
    engine::tweens::Scale(text->transform(), {kPulseScale, kPulseScale, 0.0f}, half)
        .SetEase(engine::Ease::OutBack, kOvershoot)
        .OnComplete([text = engine::Ref<engine::RectTransform>(text), half] {
            // The text may be destroyed during the shrink, so the reference is tested before the
            // second half starts.
            if (text)
                engine::tweens::Scale(text->transform(), {1.0f, 1.0f, 0.0f}, half)
                    .SetEase(engine::Ease::InBack, kOvershoot);
        });
}

void AnimationTextTuto::FirstTouch() {
    if (firstTouchDone) return;
    // Set before the call is scheduled: a touch 1 s later neither restarts the countdown nor adds
    // a second one.
    firstTouchDone = true;
    engine::TweenService::Current()
        .DelayedCall(kSlideOutAfter,
                     [self = engine::Ref<AnimationTextTuto>(this)] {
                         if (self) self->SlideOut();
                     })
        .SetOwner(GetId());
}

void AnimationTextTuto::SlideOut() { child_slide::SlideOut(gameObject(), delay, engine::Ease::InBack); }

}  // namespace game
