/*
 * Turns one curtain-opening event into a delayed drop of the label. The landing place is read from
 * the label itself at that moment, so the scene layout decides it.
 */
#include "game/step/ui/AnimationScore.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/step/ui/CanvasManager.h"

namespace game {

void AnimationScore::OnEnable() {
    SubscribeWhileEnabled<&AnimationScore::OnAnimationTransitionOutStart>(
        CanvasManager::OnAnimationTransitionOutStart);
}

void AnimationScore::OnAnimationTransitionOutStart() {
    Unsubscribe<&AnimationScore::OnAnimationTransitionOutStart>(CanvasManager::OnAnimationTransitionOutStart);
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const engine::Vec2 home = rect->anchoredPosition();
    // The height is absolute, not added to home: a canvas 800 units high gives 1600.
    rect->SetAnchoredPosition({home.x, 2.0f * rect->CanvasSize().y});
    engine::tweens::LocalMoveY(transform(), home.y, kDropSeconds)
        .SetEase(engine::Ease::OutBack, kOvershoot)
        .SetDelay(delay);
}

}  // namespace game
