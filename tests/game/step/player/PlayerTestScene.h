#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/step/core/ContinuousMove.h"
#include "game/step/core/Layers.h"
#include "game/step/core/StairsTestScene.h"
#include "game/step/player/MainCameraManager.h"
#include "game/step/player/PlayerManager.h"

namespace player_test {

// Frames of 0.02 s split both 0.06 s legs of the vertical move into whole frames, so the
// horizontal move, the vertical one and the camera all end on the 6th frame after the tap.
constexpr float kJumpDelta = 0.02f;
constexpr int kJumpFrames = 6;
constexpr float kRunDelta = 0.025f;  // the game's 40 frames per second
constexpr int kRunFramesPerSecond = 40;

constexpr engine::Vec2 kLeftTap{100.0f, 900.0f};  // pixels on the 1080 x 1920 screen
constexpr engine::Vec2 kRightTap{1000.0f, 900.0f};
constexpr float kStandHeight = 2.0f;  // the player above a step's centre: diamond 0.8 + 1.2
constexpr float kCameraZ = -10.0f;
constexpr int kMaskCount = 3;

struct PlayerSceneDef {
    std::uint64_t seed = 1;     // the global generator, seeded before the build
    int storedMask = -1;        // "MASK" before the build; -1 = absent
    bool hazardBlocked = true;  // BLOCK_ME: keeps the chase out of tests about the player
};

// The events of the player and of the run, in the order they were raised. Subscribes for its
// lifetime: keep it local to the test body.
class Journal {
public:
    Journal() {
        using game::GameManager;
        using game::PlayerManager;
        GameManager::OnGameStart.Subscribe(this, &Journal::GameStart);
        GameManager::OnGameOverStarted.Subscribe(this, &Journal::GameOverStarted);
        GameManager::OnGameOverEnded.Subscribe(this, &Journal::GameOverEnded);
        GameManager::OnSetPoint.Subscribe(this, &Journal::SetPoint);
        PlayerManager::OnPlayerJumpStarted.Subscribe(this, &Journal::JumpStarted);
        PlayerManager::OnPlayerJump.Subscribe(this, &Journal::Jump);
        PlayerManager::OnPlayerJumpEnded.Subscribe(this, &Journal::JumpEnded);
    }
    ~Journal() {
        using game::GameManager;
        using game::PlayerManager;
        GameManager::OnGameStart.Unsubscribe(this, &Journal::GameStart);
        GameManager::OnGameOverStarted.Unsubscribe(this, &Journal::GameOverStarted);
        GameManager::OnGameOverEnded.Unsubscribe(this, &Journal::GameOverEnded);
        GameManager::OnSetPoint.Unsubscribe(this, &Journal::SetPoint);
        PlayerManager::OnPlayerJumpStarted.Unsubscribe(this, &Journal::JumpStarted);
        PlayerManager::OnPlayerJump.Unsubscribe(this, &Journal::Jump);
        PlayerManager::OnPlayerJumpEnded.Unsubscribe(this, &Journal::JumpEnded);
    }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    int Count(std::string_view entry) const {
        int n = 0;
        for (const std::string& e : entries) n += e == entry;
        return n;
    }
    // The entries from `from` on, for checking what one tap raised.
    std::vector<std::string> Since(std::size_t from) const {
        return {entries.begin() + static_cast<std::ptrdiff_t>(from), entries.end()};
    }

    std::vector<std::string> entries;
    int scoreAtGameOverEnded = -1;  // "SCORE" in the store when OnGameOverEnded ran
    std::uint64_t frameOfGameOverStarted = 0;
    std::uint64_t frameOfGameOverEnded = 0;

private:
    void GameStart() { entries.push_back("OnGameStart"); }
    void GameOverStarted() {
        entries.push_back("OnGameOverStarted");
        frameOfGameOverStarted = engine::Time::frameCount();
    }
    void GameOverEnded() {
        entries.push_back("OnGameOverEnded");
        frameOfGameOverEnded = engine::Time::frameCount();
        scoreAtGameOverEnded = engine::Preferences::Current().GetInt("SCORE", -1);
    }
    void SetPoint(int p) { entries.push_back("OnSetPoint(" + std::to_string(p) + ")"); }
    void JumpStarted() { entries.push_back("OnPlayerJumpStarted"); }
    void Jump(float animTime, float distX, float distY, float jumpHeight) {
        char text[96];
        std::snprintf(text, sizeof text, "OnPlayerJump(%.9g,%.9g,%.9g,%.9g)", animTime, distX, distY,
                      jumpHeight);
        entries.push_back(text);
    }
    void JumpEnded() { entries.push_back("OnPlayerJumpEnded"); }
};

// The staircase scene of the run core, grown into a playable one: the player (body, mask
// child, collider on the ignore-raycast layer) stands over step 0; the main camera follows it;
// a sound manager, the touch input and the spike wall (its own trigger on the same layer, a
// spike row turned upright) complete it.
class PlayerTest : public core_test::StairsTest {
protected:
    void BuildPlayerScene(const PlayerSceneDef& def = {}) {
        stairs = {.seed = def.seed};
        engine::SceneManager::Current().UnloadAll();
        engine::Random::Seed(def.seed);
        prefs.DeleteAll();  // each build starts from an empty store and a silent backend
        audio.Clear();
        if (def.storedMask >= 0) prefs.SetInt("MASK", def.storedMask);
        RegisterArt();

        engine::Scene& s = scene();
        s.BeginBuild();
        const engine::Vec3 start = StandingOver(0);
        auto& cameraObject = s.Create({.name = "Main Camera",
                                       .tag = "MainCamera",
                                       .localPosition = {start.x, start.y - 3.5f, kCameraZ}});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = stairs.orthographicSize;
        follow = &cameraObject.AddComponent<game::MainCameraManager>();

        auto& playerObject = s.Create(
            {.name = "Player", .tag = "Player", .layer = game::kIgnoreRaycastLayer, .localPosition = start});
        playerObject.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.8f};
        body = &playerObject.AddComponent<engine::SpriteRenderer>();
        maskLook = &s.Create({.name = "Mask",
                              .parent = &playerObject.transform(),
                              .localScale = {0.6440582f, 0.6440582f, 0.0f}})
                        .AddComponent<engine::SpriteRenderer>();
        player = &playerObject.AddComponent<game::PlayerManager>();
        player->mask = maskLook;
        player->listMask = masks;
        player->deadList = deadMasks;
        player->aliveSprite = aliveBody;
        player->deadSprite = deadBody;
        player->playerRenderer = body;

        gm = &s.Create({.name = "GameManager"}).AddComponent<game::GameManager>();
        gm->obstacleRectanglePrefab = core_test::StepTemplates();
        gm->smallSpace = stairs.smallSpace;
        gm->lastPos = stairs.lastPos;

        auto& soundObject = s.Create({.name = "SoundManager"});
        music = &s.Create({.name = "Music", .parent = &soundObject.transform()})
                     .AddComponent<engine::AudioSource>();
        music->loop = true;
        fx =
            &s.Create({.name = "FX", .parent = &soundObject.transform()}).AddComponent<engine::AudioSource>();
        sound = &soundObject.AddComponent<game::SoundManager>();
        sound->music = music;
        sound->fx = fx;
        sound->musicGame = &musicGame;
        sound->musicGameOver = &musicGameOver;
        sound->jumpFX = &jumpFX;
        sound->coinFX = &coinFX;

        s.Create({.name = "InputTouch"}).AddComponent<game::InputTouch>();

        auto& hazardObject = s.Create(
            {.name = "Hazard", .layer = game::kIgnoreRaycastLayer, .localPosition = {0.0f, start.y, 0.0f}});
        auto& trigger = hazardObject.AddComponent<engine::BoxCollider2D>();
        trigger.isTrigger = true;
        trigger.size = {0.5f, 4.0f};
        auto& row = s.Create({.name = "Spikes", .parent = &hazardObject.transform()});
        row.transform().SetLocalEulerZ(90.0f);  // the row runs along its local x: upright in the world
        spike = &s.Create({.name = "Spike", .parent = &row.transform(), .localScale = {0.5f, 0.5f, 1.0f}})
                     .transform();
        spike->SetLocalEulerZ(-90.0f);
        spike->gameObject().AddComponent<engine::SpriteRenderer>().sprite =
            &engine::SpriteLibrary::Register({.name = "spike", .size = {0.2f, 0.3f}});
        hazard = &hazardObject.AddComponent<game::ContinuousMove>();
        hazard->spikes = &row.transform();
        hazard->spikeToClone = spike;
        hazard->cameraTransform = &cameraObject.transform();
        hazard->BLOCK_ME = def.hazardBlocked;
        s.EndBuild();
    }

    // Runs the first frame: the components start (the player may jump from now on, the wall
    // is built and parked).
    void StartScene() { driver.Frame(kJumpDelta); }

    // Where the player stands over step position n.
    engine::Vec3 StandingOver(int n) const {
        const engine::Vec2 step = StepPosition(n);
        return {step.x, step.y + kStandHeight, 0.0f};
    }
    engine::Vec3 PlayerPosition() const { return player->transform().GetPosition(); }
    engine::Vec3 CameraPosition() const { return camera->transform().GetPosition(); }
    // The left edge of the main camera's view as it is now.
    float ViewLeftEdge() const { return CameraPosition().x - camera->orthographicSize * camera->aspect(); }
    bool Jumping() const { return player->isDoingMoveX || player->isDoingMoveY; }
    int OneShots(const engine::AudioClip& clip) const {
        int n = 0;
        for (const auto& c : audio.calls)
            n += c.kind == engine::AudioCall::Kind::PlayOneShot && c.clip == &clip;
        return n;
    }
    // The platform with the smallest x among those in use.
    game::PlatformLogic* Leftmost() const {
        game::PlatformLogic* best = nullptr;
        for (game::PlatformLogic* p : gm->obstacleRectanglePrefabList)
            if (InUse(p) &&
                (best == nullptr || p->transform().GetPosition().x < best->transform().GetPosition().x))
                best = p;
        return best;
    }
    // The platform in use standing at step position n, or null (a gap, or fallen).
    game::PlatformLogic* PlatformAt(int n) const {
        for (game::PlatformLogic* p : gm->obstacleRectanglePrefabList)
            if (InUse(p) && p->transform().GetPosition().xy() == StepPosition(n)) return p;
        return nullptr;
    }
    const engine::Sprite* Look(const game::PlatformLogic& platform) const {
        return platform.GetComponent<engine::SpriteRenderer>()->sprite;
    }
    // Sends the player into the void: far left of every platform, where no ray finds one.
    void MoveIntoTheVoid() { player->transform().SetPosition({-50.0f, PlayerPosition().y, 0.0f}); }

    game::MainCameraManager* follow = nullptr;
    game::SoundManager* sound = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* fx = nullptr;
    game::ContinuousMove* hazard = nullptr;
    engine::Transform* spike = nullptr;
    engine::SpriteRenderer* body = nullptr;
    engine::SpriteRenderer* maskLook = nullptr;

    std::vector<const engine::Sprite*> masks;      // alive variants, by index
    std::vector<const engine::Sprite*> deadMasks;  // dead variants, same indices
    const engine::Sprite* aliveBody = nullptr;
    const engine::Sprite* deadBody = nullptr;

private:
    void RegisterArt() {
        using engine::SpriteLibrary;
        masks.clear();
        deadMasks.clear();
        for (int i = 0; i < kMaskCount; ++i) {
            const std::string name = "mask" + std::to_string(i);
            masks.push_back(&SpriteLibrary::Register({.name = name}));
            deadMasks.push_back(&SpriteLibrary::Register({.name = name + "_dead"}));
        }
        aliveBody = &SpriteLibrary::Register({.name = "player_alive"});
        deadBody = &SpriteLibrary::Register({.name = "player_dead"});
    }
};

}  // namespace player_test
