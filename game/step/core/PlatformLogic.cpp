#include "game/step/core/PlatformLogic.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenService.h"
#include "game/step/core/DiamondLogic.h"
#include "game/step/core/GameManager.h"

namespace game {

namespace {
constexpr float kFallSeconds = 2.0f;

void Deactivate(engine::GameObject* object) {
    if (object != nullptr) object->SetActive(false);
}
}  // namespace

void PlatformLogic::Awake() {
    col = GetComponent<engine::Collider2D>();
    renderer_ = GetComponent<engine::SpriteRenderer>();
    HideChildren();
    Show(idleImage);
}

// Placed by the spawner. The look is reset too, so that a reused step comes back looking
// untouched instead of keeping the afterImage of its last fall.
void PlatformLogic::OnEnable() {
    falling_ = false;
    if (col != nullptr) col->SetEnabled(true);
    engine::TweenService::Current().Kill(&transform());
    Show(idleImage);
}

// Back to the pool: an uncollected diamond and the markers go with it, and so does a fall
// still running (without its completion).
void PlatformLogic::OnDisable() {
    falling_ = false;
    HideChildren();
    engine::TweenService::Current().Kill(&transform());
}

void PlatformLogic::OnCloned(const engine::CloneMap& map) {
    map.Remap(diamond);
    map.Remap(lastScore);
    map.Remap(bestScore);
    map.Remap(col);
}

void PlatformLogic::SetPosition(engine::Vec2 position) {
    transform().SetPosition(engine::Vec3(position, 0.0f));
}

void PlatformLogic::ActivateDiamond() {
    diamond->gameObject().SetActive(true);
}

void PlatformLogic::Hit() {
    Show(hitImage);
}

void PlatformLogic::AfterHit() {
    Show(afterImage);
}

void PlatformLogic::DoMove() {
    falling_ = true;
    const float screenHalfHeight = cam()->viewHalfHeight();
    const float y = transform().GetPosition().y;
    AfterHit();
    engine::tweens::MoveY(transform(), y - 2.0f * screenHalfHeight, kFallSeconds).OnComplete([this] {
        OnFallEnded();
    });
}

void PlatformLogic::OnFallEnded() {
    // Deactivating kills any other fall still running, so this runs once per fall however
    // often DoMove was called. DoSpawn may place this very platform again at the top.
    gameObject().SetActive(false);
    gameManager()->DoSpawn();
    engine::TweenService::Current().Kill(&transform());
}

void PlatformLogic::Show(const engine::Sprite* sprite) {
    if (renderer_ != nullptr) renderer_->sprite = sprite;
}

void PlatformLogic::HideChildren() {
    Deactivate(lastScore.Get());
    Deactivate(bestScore.Get());
    if (DiamondLogic* d = diamond.Get()) d->gameObject().SetActive(false);
}

}  // namespace game
