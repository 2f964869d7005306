/*
 * Turns each player jump into tweens on the sprite's transform, a two-leg chain for the height and
 * a single tween for x, and recycles the sprite when the x tween ends out of view. The jump
 * subscription lasts only while the component is enabled, so a free sprite waiting in the pool
 * does not react.
 */
#include "game/step/background/ParallaxSprite.h"

#include <cmath>

#include "engine/render/RendererExtensions.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenService.h"
#include "game/step/core/GameManager.h"
#include "game/step/player/PlayerManager.h"

namespace game {

float ParallaxSprite::smoothing() const { return transform().GetLocalScale().x; }

bool ParallaxSprite::IsVisibleByCam() const { return engine::RendererExtensions::IsVisibleFrom(*rend, *cam()); }

// Every tween here is keyed by (and owned by) this sprite's transform, which lives and dies
// with this component; deactivation kills them, so their callbacks can call back into it.
void ParallaxSprite::OnPlayerJump(float animTime, float distX, float distY, float jumpHeight) {
    engine::Transform& t = transform();
    const float k = smoothing();
    const float duration = std::fabs(k) * animTime;
    const engine::Vec3 position = t.GetPosition();
    // With k = 2, y = 4, distY = 1.5 and jumpHeight = 3 the sprite dips to -2 and settles at 1;
    // jumpHeight is not scaled by k.
    const float finalPosY = position.y - k * distY;
    const float leg = duration * 0.5f;

    engine::tweens::MoveY(t, finalPosY - jumpHeight, leg).OnComplete([this, finalPosY, leg] {
        engine::tweens::MoveY(transform(), finalPosY, leg).SetEase(engine::Ease::Linear);
    });
    engine::tweens::MoveX(t, position.x - k * distX, duration).OnComplete([this] { OnDriftEnded(); });
}

void ParallaxSprite::OnDriftEnded() {
    if (IsVisibleByCam()) return;
    // Switched off first: this kills the remaining tweens through OnDisable and makes a pooled
    // sprite free, so AddNewParallax may pick this very one.
    gameObject().SetActive(false);
    gameManager()->AddNewParallax();
}

void ParallaxSprite::OnEnable() {
    SubscribeWhileEnabled<&ParallaxSprite::OnPlayerJump>(PlayerManager::OnPlayerJump);
    engine::TweenService::Current().Kill(&transform());
}

void ParallaxSprite::OnDisable() {
    engine::TweenService::Current().Kill(&transform());
}

void ParallaxSprite::OnCloned(const engine::CloneMap& map) { map.Remap(rend); }

}  // namespace game
