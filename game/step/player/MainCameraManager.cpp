#include "game/step/player/MainCameraManager.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenService.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/CanvasManager.h"

namespace game {
namespace {

// The jump time of a player that has not been set up; the camera keeps it with no player.
constexpr float kDefaultAnimTime = 0.12f;  // seconds

float PlayerAnimTime(const PlayerManager* player) { return player != nullptr ? player->animTime : kDefaultAnimTime; }

}  // namespace

float MainCameraManager::animTime() const { return PlayerAnimTime(playerManager()); }

void MainCameraManager::OnEnable() {
    SubscribeWhileEnabled<&MainCameraManager::OnAnimationTransitionOutStart>(
        CanvasManager::OnAnimationTransitionOutStart);
}

void MainCameraManager::UpdatePos(engine::Vec3 /*startPos*/, engine::Vec3 finalPos) {
    engine::Transform& t = transform();
    const engine::Vec3 target{finalPos.x, finalPos.y + yDecal, t.GetPosition().z};
    engine::tweens::Move(t, target, animTime());
}

void MainCameraManager::OnAnimationTransitionOutStart() {
    engine::Transform& t = transform();
    // Without a player there is no height to take; the camera stays where the scene put it.
    if (const engine::Transform* player = playerTransform()) {
        engine::Vec3 position = t.GetPosition();
        position.y = player->GetPosition().y + yDecal;
        t.SetPosition(position);
    }
    engine::TweenService::Current()
        .DelayedCall(kZoomDelay,
                     [self = engine::Ref<MainCameraManager>(this)] {
                         if (self) self->StartZoom();
                     },
                     engine::TimeMode::Real)
        .SetOwner(GetId());
}

void MainCameraManager::StartZoom() {
    engine::Camera& camera = *cam();
    const float sceneSize = camera.orthographicSize;
    camera.orthographicSize = kZoomSize;
    engine::tweens::OrthoSize(camera, sceneSize, kZoomDuration);
    Unsubscribe<&MainCameraManager::OnAnimationTransitionOutStart>(
        CanvasManager::OnAnimationTransitionOutStart);
}

}  // namespace game
