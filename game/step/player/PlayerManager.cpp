#include "game/step/player/PlayerManager.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Waits.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenService.h"
#include "game/step/core/ContinuousMove.h"
#include "game/step/core/DiamondLogic.h"
#include "game/step/core/GameManager.h"
#include "game/step/core/StepGeometry.h"
#include "game/step/core/InputTouch.h"
#include "game/step/core/Layers.h"
#include "game/step/core/PlatformLogic.h"
#include "game/step/core/SoundManager.h"
#include "game/step/player/CameraShake.h"
#include "game/step/player/MainCameraManager.h"
#include "game/step/ui/CanvasManager.h"

namespace game {
namespace {

constexpr float kShakeIntensity = 0.1f;       // the camera shake at a game over
constexpr float kGameOverPanelDelay = 1.0f;   // seconds from the shake to GameOverEnd
constexpr float kFallSeconds = 1.0f;          // the player's drop out of view
constexpr float kMaskIntroScale = 30.0f;      // the mask starts this large...
constexpr float kMaskFaceScale = 0.6440582f;  // ...and shrinks to its size on the face
constexpr float kMaskIntroTurn = -360.0f;     // degrees: one whole turn, clockwise
constexpr float kMaskIntroSeconds = 1.0f;
constexpr const char* kNoPlatformWarning = "error!!";

// What the ray straight down from `position` finds within `distance`: a platform collider,
// never the player's own or the hazard's (they sit on the layer the mask leaves out).
engine::RaycastHit2D CastDown(engine::Vec3 position, float distance) {
    return engine::Physics2D::Raycast(position.xy(), {0.0f, -1.0f}, distance, kDefaultRaycastLayers);
}

PlatformLogic* PlatformOf(const engine::RaycastHit2D& hit) {
    return hit.collider->gameObject().GetComponent<PlatformLogic>();
}

}  // namespace

// --- creation and activation -------------------------------------------------------------

void PlayerManager::Awake() {
    ShowBody(aliveSprite);
    ChangePlayerMask(false);
}

void PlayerManager::Start() {
    canJump = true;
    isGameOver = false;
}

void PlayerManager::OnEnable() {
    SubscribeWhileEnabled<&PlayerManager::OnTouchLeft>(InputTouch::OnTouchLeft);
    SubscribeWhileEnabled<&PlayerManager::OnTouchRight>(InputTouch::OnTouchRight);
    SubscribeWhileEnabled<&PlayerManager::OnAnimationTransitionOutStart>(
        CanvasManager::OnAnimationTransitionOutStart);
}

void PlayerManager::OnCloned(const engine::CloneMap& map) {
    map.Remap(mask);
    map.Remap(playerRenderer);
}

// --- the jump ------------------------------------------------------------------------------

void PlayerManager::OnTouchLeft() {
    DoMove(true);
}

void PlayerManager::OnTouchRight() {
    DoMove(false);
}

void PlayerManager::DoMove(bool isSmall) {
    if (!canJump || isGameOver || isDoingMoveX || isDoingMoveY) return;  // dropped, not queued

    if (SoundManager* sound = soundManager()) sound->PlayJumpFX();

    const engine::Vec3 start = transform().GetPosition();
    if (const engine::RaycastHit2D hit = CastDown(start, rayCastDistance)) {
        if (PlatformLogic* left = PlatformOf(hit))
            left->DoMove();
        else
            engine::Log::Warning(kNoPlatformWarning);
    }

    if (MainCameraManager* follow = mainCameraManager()) follow->UpdatePos(start, GetFinalVector(isSmall));
    OnPlayerJumpStarted.Raise();
    OnPlayerJump.Raise(animTime, GetFinalPosX(isSmall) - start.x, GetFinalPosY(isSmall) - start.y,
                       jumpHeight);

    // Both moves get the same completion action; the one that finishes last (both flags
    // clear) runs the landing check, so it runs once even when they end in the same frame.
    DoMoveY(isSmall, [this, isSmall] { OnMoveFinished(isSmall); });
    DoMoveX(isSmall, [this, isSmall] { OnMoveFinished(isSmall); });
}

void PlayerManager::OnMoveFinished(bool isSmall) {
    if (!isDoingMoveX && !isDoingMoveY) CheckIfOnPlatform(isSmall);
}

float PlayerManager::GetFinalPosX(bool isSmall) const {
    const float smallSpace = gameManager()->smallSpace;
    return transform().GetPosition().x + (isSmall ? smallSpace : 2.0f * smallSpace);
}

float PlayerManager::GetFinalPosY(bool isSmall) const {
    return transform().GetPosition().y + (isSmall ? kStepRise : 2.0f * kStepRise);
}

engine::Vec3 PlayerManager::GetFinalVector(bool isSmall) const {
    return {GetFinalPosX(isSmall), GetFinalPosY(isSmall), 0.0f};
}

// Both targets are read once, now, so the jump lands exactly on the step grid whatever the
// eases did in between. The flags are raised again on every update, as the moves' own
// record that they are still running.
//
// Both legs are started here, the down leg delayed by the up leg's time. Chaining it from the
// up leg's completion would lose the time by which the up leg's last frame overran it (the
// service drops a finished tween's leftover), so at most frame lengths the jump would end a
// frame after the horizontal move and the camera. A delay carries its leftover into the tween,
// so the two legs together last exactly animTime, like the horizontal move. The down leg reads
// its start value when its delay ends: in that same advance the up leg, started first, has
// just written its end, the top of the arc.
void PlayerManager::DoMoveY(bool isSmall, MoveCallback callback) {
    const float finalPosY = GetFinalPosY(isSmall);
    const float timeJump = animTime * 0.5f;
    isDoingMoveY = true;
    moveYDone_ = std::move(callback);
    engine::tweens::MoveY(transform(), finalPosY + jumpHeight, timeJump)
        .OnUpdate([this] { isDoingMoveY = true; });
    engine::tweens::MoveY(transform(), finalPosY, timeJump)
        .SetDelay(timeJump)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([this] { isDoingMoveY = true; })
        .OnComplete([this, finalPosY] {
            engine::Vec3 p = transform().GetPosition();
            p.y = finalPosY;
            transform().SetPosition(p);
            isDoingMoveY = false;
            // Taken out first: the callback may start the next move and set a new one.
            const MoveCallback done = std::exchange(moveYDone_, nullptr);
            if (done) done();
        });
}

void PlayerManager::DoMoveX(bool isSmall, MoveCallback callback) {
    const float finalPosX = GetFinalPosX(isSmall);
    isDoingMoveX = true;
    moveXDone_ = std::move(callback);
    engine::tweens::MoveX(transform(), finalPosX, animTime)
        .OnUpdate([this] { isDoingMoveX = true; })
        .OnComplete([this, finalPosX] {
            engine::Vec3 p = transform().GetPosition();
            p.x = finalPosX;
            transform().SetPosition(p);
            isDoingMoveX = false;
            const MoveCallback done = std::exchange(moveXDone_, nullptr);
            if (done) done();
        });
}

// --- landing, game over and continue -------------------------------------------------------

void PlayerManager::CheckIfOnPlatform(bool isSmall) {
    OnPlayerJumpEnded.Raise();
    const engine::RaycastHit2D hit = CastDown(transform().GetPosition(), rayCastDistance);
    if (!hit) {
        ChangePlayerMask(true);
        ShowBody(deadSprite);
        LaunchGameOver();
        return;
    }
    // The ray only sees platforms, so this cannot fail with the scene set up as it must be.
    // Should a collider without a platform ever be hit, the player stands on it unscored.
    PlatformLogic* landed = PlatformOf(hit);
    if (landed == nullptr) {
        engine::Log::Warning(kNoPlatformWarning);
        return;
    }
    landed->Hit();
    gameManager()->AddPoint(isSmall ? 1 : 2);
}

void PlayerManager::LaunchGameOver() {
    if (isGameOver) return;
    isGameOver = true;
    StopAllCoroutines();  // a sequence or shake left from an earlier game over of this run
    StartCoroutine(CoroutLaunchGameOver());
}

engine::Routine PlayerManager::CoroutLaunchGameOver() {
    gameManager()->GameOverStart();
    if (SoundManager* sound = soundManager()) sound->PlayMusicGameOver();
    co_await engine::WaitForNextFrame{};

    if (engine::Transform* camera = camTransform())
        StartCoroutine(CameraShake::Shake(*camera, kShakeIntensity));
    co_await engine::WaitForSeconds{kGameOverPanelDelay};

    gameManager()->GameOverEnd();
    // Out of view: down by the view's height. Nothing waits for the fall to end.
    const float viewHeight = 2.0f * cam()->viewHalfHeight();
    engine::tweens::MoveY(transform(), transform().GetPosition().y - viewHeight, kFallSeconds)
        .SetEase(engine::Ease::Linear);
}

void PlayerManager::Continue() {
    canJump = true;
    isGameOver = false;
    engine::Application::SetKeepScreenOn(true);  // the run goes on
    if (ContinuousMove* hazard = continuousMove()) hazard->Reposition();

    // The lowest step still standing: the active platform with the smallest world x under the
    // GameManager, the first found (hierarchy order) winning a tie. Platforms already falling
    // away (the one the lost jump took off from falls for 2 s, and the panel's buttons work
    // after 1 s) do not count: the player would be placed in mid-air on a sinking step. Only
    // if every active platform is falling is the leftmost of them taken.
    std::vector<PlatformLogic*> active;
    gameManager()->gameObject().GetComponentsInChildren<PlatformLogic>(active, false);
    PlatformLogic* restart = nullptr;
    for (int pass = 0; pass < 2 && restart == nullptr; ++pass)
        for (PlatformLogic* platform : active) {
            if (pass == 0 && platform->IsFalling()) continue;
            if (restart == nullptr ||
                platform->transform().GetPosition().x < restart->transform().GetPosition().x)
                restart = platform;
        }

    // The game-over fall may still be running (the panel's buttons work from the moment it
    // starts), and so may the camera shake, which lasts 51 frames. Left alone, the fall would
    // keep pulling the player down after it has been placed, and the shake would put the camera
    // back where it stood. Both are ended here, and with them the move flags, which a killed jump
    // would otherwise leave set for ever.
    engine::TweenService::Current().Kill(&transform());
    isDoingMoveX = false;
    isDoingMoveY = false;
    StopAllCoroutines();

    if (restart != nullptr) {
        const engine::Vec3 startPos = transform().GetPosition();
        const engine::Transform& spot =
            restart->diamond ? restart->diamond->transform() : restart->transform();
        const engine::Vec3 finalPos = spot.GetPosition() + engine::Vec3{0.0f, kStandHeight, 0.0f};
        transform().SetPosition(finalPos);
        if (MainCameraManager* follow = mainCameraManager()) follow->UpdatePos(startPos, finalPos);
    } else {
        // Cannot happen while the spawner keeps the pool filled; the player then stays put.
        engine::Log::Warning("PlayerManager: no active platform to continue on");
    }

    ShowBody(aliveSprite);
    ChangePlayerMask(false);
    if (SoundManager* sound = soundManager()) sound->PlayMusicGame();
}

// --- the mask ------------------------------------------------------------------------------

void PlayerManager::OnAnimationTransitionOutStart() {
    engine::SpriteRenderer* worn = mask.Get();
    if (worn != nullptr && worn->gameObject().activeInHierarchy()) {
        engine::Transform& t = worn->transform();
        t.SetLocalScale({kMaskIntroScale, kMaskIntroScale, 0.0f});
        engine::tweens::Scale(t, {kMaskFaceScale, kMaskFaceScale, 0.0f}, kMaskIntroSeconds);
        engine::tweens::LocalRotateZ(t, kMaskIntroTurn, kMaskIntroSeconds, engine::RotateMode::FastBeyond360);
    }
    // Once per activation, worn or not.
    Unsubscribe<&PlayerManager::OnAnimationTransitionOutStart>(CanvasManager::OnAnimationTransitionOutStart);
}

void PlayerManager::SetMask(const engine::Sprite* s) {
    engine::Preferences& prefs = engine::Preferences::Current();
    if (s == nullptr) {
        engine::Log::Info("mask 0");  // the text says 0, the meaning is "no mask"
        prefs.DeleteKey(kMaskKey);
        prefs.Save();
        return;
    }
    for (std::size_t i = 0; i < listMask.size(); ++i) {
        if (listMask[i] == nullptr || listMask[i]->name != s->name) continue;
        engine::Log::Info("mask " + std::to_string(i));
        prefs.SetInt(kMaskKey, static_cast<int>(i));
        prefs.Save();
        return;
    }
    // An unknown name keeps the previous choice.
}

// A stored index beyond the end of either list (content shortened since it was stored) shows
// no mask rather than a wrong one.
void PlayerManager::ChangePlayerMask(bool showDeadMask) {
    const int index = engine::Preferences::Current().GetInt(kMaskKey, -1);
    const std::vector<const engine::Sprite*>& variants = showDeadMask ? deadList : listMask;
    const engine::Sprite* sprite = nullptr;
    if (index >= 0 && static_cast<std::size_t>(index) < variants.size())
        sprite = variants[static_cast<std::size_t>(index)];
    engine::SpriteRenderer* worn = mask.Get();
    if (worn == nullptr) return;
    worn->sprite = sprite;
    worn->gameObject().SetActive(sprite != nullptr);
}

void PlayerManager::ShowBody(const engine::Sprite* sprite) {
    if (engine::SpriteRenderer* body = playerRenderer.Get()) body->sprite = sprite;
}

}  // namespace game
