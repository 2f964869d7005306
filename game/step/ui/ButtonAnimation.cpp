#include "game/step/ui/ButtonAnimation.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "game/step/ui/CanvasManager.h"

namespace game {

void ButtonAnimation::OnPointerClick() {
    const float size = transform().GetLocalScale().x;
    if (!IsAnimating()) restScale_ = size;  // a tap mid-animation must not take a shrunk size for rest
    DoScale(size * 0.5f, animTime, [self = engine::Ref<ButtonAnimation>(this)] {
        if (self) self->Forward();
    });
}

void ButtonAnimation::Forward() {
    // Searched on every press, as the scene may have been rebuilt since the last one.
    if (CanvasManager* canvas = engine::FindObjectOfType<CanvasManager>()) canvas->OnClickedButton(gameObject());
    DoScale(restScale_, animTime);
}

void ButtonAnimation::DoScale(float toS, float duration, engine::TweenCallback onComplete) {
    scaleTween_.Kill();
    scaleTween_ = engine::tweens::Scale(transform(), {toS, toS, toS}, duration);
    if (onComplete) scaleTween_.OnComplete(std::move(onComplete));
}

}  // namespace game
