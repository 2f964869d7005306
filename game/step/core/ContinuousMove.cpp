/*
 * Drives a wall of spikes after the player: events only flip isMoving or raise speed, and
 * FixedUpdate turns both into motion. Start parks the wall, builds the row and then sets it
 * vibrating. The chase writes this object's transform, while the vibration is an endless tween on
 * the local x of `spikes`.
 */
#include "game/step/core/ContinuousMove.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenService.h"
#include "game/step/core/GameManager.h"
#include "game/step/core/PlatformLogic.h"
#include "game/step/player/PlayerManager.h"

namespace game {
namespace {
constexpr float kBaseSpeed = 5.0f;       // world units per second on top of the player's lead
constexpr float kSpeedDivisor = 100.0f;  // `speed` counts hundredths of a unit per second
}  // namespace

void ContinuousMove::OnEnable() {
    SubscribeWhileEnabled<&ContinuousMove::DoMove>(GameManager::OnGameStart);
    SubscribeWhileEnabled<&ContinuousMove::StopMove>(GameManager::OnGameOverStarted);
    SubscribeWhileEnabled<&ContinuousMove::OnSetPoint>(GameManager::OnSetPoint);
    SubscribeWhileEnabled<&ContinuousMove::DoMove>(PlayerManager::OnPlayerJumpStarted);
}

void ContinuousMove::OnCloned(const engine::CloneMap& map) {
    map.Remap(spikes);
    map.Remap(spikeToClone);
    map.Remap(cameraTransform);
    for (engine::Transform*& spike : l) map.Remap(spike);
}

void ContinuousMove::DoMove() {
    isMoving = true;
}

void ContinuousMove::StopMove() {
    isMoving = false;
}

void ContinuousMove::OnSetPoint(int /*p*/) {
    // Counts events, not points: the OnSetPoint(0) raised at the run's start already takes speed
    // from 1 to 2, and five points added at once still add 1.
    speed += 1.0f;
}

void ContinuousMove::Start() {
    Reposition();
    BuildWall();
    DoMoveSpikes();
}

void ContinuousMove::BuildWall() {
    engine::Transform& row = *spikes;
    engine::Transform& original = *spikeToClone;
    l.clear();
    // Room for the template too: starting from one child, 100 pairs bring the row to 201, since
    // the loop still runs at 199. The outermost pair sits at 100 x 0.0163 = 1.63 local units.
    l.reserve(kSpikeCount + 1);
    l.push_back(&original);
    // Pairs placed symmetrically about the template, until the row has its 200 clones.
    for (int i = 1; row.childCount() < kSpikeCount; ++i) {
        engine::Transform& a = scene().Instantiate(original.gameObject(), &row).transform();
        engine::Transform& b = scene().Instantiate(original.gameObject(), &row).transform();
        l.push_back(&a);
        l.push_back(&b);
        const float offset = kSpikeSpacing * static_cast<float>(i);
        for (engine::Transform* spike : {&a, &b}) {
            spike->SetLocalScale(original.GetLocalScale());
            spike->SetLocalRotation(original.GetLocalRotation());
        }
        a.SetLocalPosition({-offset, 0.0f, 0.0f});
        b.SetLocalPosition({offset, 0.0f, 0.0f});
    }

    // Higher spikes are drawn over lower ones: child order and sorting order both follow the
    // world height.
    std::stable_sort(l.begin(), l.end(), [](const engine::Transform* x, const engine::Transform* y) {
        // Spikes of equal height keep their build order: the template, then each pair from the
        // centre outwards, left before right.
        return x->GetPosition().y < y->GetPosition().y;
    });
    const int count = std::min(row.childCount(), static_cast<int>(l.size()));
    for (int k = 0; k < count; ++k) {
        engine::Transform& spike = *l[static_cast<std::size_t>(k)];
        // Filled from index 0 upwards, so moving a later spike into place does not shift those
        // already placed.
        spike.SetSiblingIndex(k);
        if (auto* look = spike.GetComponent<engine::SpriteRenderer>())
            look->sortingOrder = spike.GetSiblingIndex() + kFirstSortingOrder;
    }
}

void ContinuousMove::DoMoveSpikes() {
    engine::Transform& row = *spikes;
    engine::Vec3 p = row.GetLocalPosition();
    p.x = -kVibration;
    row.SetLocalPosition(p);
    // Without this, a second call would leave two endless tweens competing for the row's x.
    engine::TweenService::Current().Kill(&row);
    engine::tweens::LocalMoveX(row, kVibration, kVibrationSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void ContinuousMove::Reposition() {
    const engine::Camera& camera = *cam();
    engine::Vec3 p = transform().GetPosition();
    // Half the view's width left of the camera: with a half height of 5 and an aspect of 0.5, that
    // is 2.5 units.
    p.x = camera.transform().GetPosition().x + 2.0f * camera.viewHalfHeight() * camera.aspect() * -0.5f;
    transform().SetPosition(p);
}

void ContinuousMove::DoContinueRestart() {
    transform().SetPosition(transform().GetPosition() + engine::Vec3{0.0f, -2.0f, 0.0f});
}

float ContinuousMove::GetDistance() const {
    return playerTransform()->GetPosition().x - transform().GetPosition().x;
}

void ContinuousMove::FixedUpdate() {
    if (BLOCK_ME || !isMoving) return;
    const engine::Transform* player = playerTransform();
    if (player == nullptr) return;  // nothing to chase
    const float dt = engine::Time::fixedDeltaTime();
    const float d = GetDistance();
    // The lead is part of the speed, so the wall speeds up as the player pulls away: with dt =
    // 0.02, d = 3 and speed = 1 the step is 0.02 x 8.01 = 0.1602.
    transform().Translate({dt * (d + kBaseSpeed + speed / kSpeedDivisor), 0.0f, 0.0f}, *cameraTransform);

    // Then a smooth follow of the player's height: the fraction dt of the gap, never past it.
    const engine::Vec3 p = transform().GetPosition();
    const float playerY = player->GetPosition().y;
    const float fraction = std::clamp(dt, 0.0f, 1.0f);
    // p was read after the Translate, so writing p.x back keeps the horizontal step; z is forced
    // to 0.
    transform().SetPosition({p.x, p.y + (playerY - p.y) * fraction, 0.0f});
}

// A platform falls away; otherwise the player loses. The player ignores a second launch.
void ContinuousMove::OnTriggerEnter2D(engine::Collider2D& other) {
    // Neither isMoving nor BLOCK_ME is consulted here, so a contact counts even while the wall
    // stands still.
    engine::GameObject& touched = other.gameObject();
    if (auto* platform = touched.GetComponent<PlatformLogic>()) {
        platform->DoMove();
        return;
    }
    if (auto* player = touched.GetComponent<PlayerManager>()) player->LaunchGameOver();
}

}  // namespace game
