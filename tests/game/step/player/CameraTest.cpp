#include <gtest/gtest.h>

#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/step/player/MainCameraManager.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/CanvasManager.h"
#include "support/EngineTest.h"

namespace {

using game::CanvasManager;

constexpr float kSceneSize = 6.0f;  // the camera's orthographic size as the scene sets it
const engine::Vec3 kCameraStart{1.0f, 1.0f, -10.0f};

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public EngineTest {
protected:
    // The main camera with its follow component, and a player when `playerAnimTime` > 0.
    // The player's component is switched off: the camera only reads its jump time and height.
    game::MainCameraManager& Build(float playerAnimTime = 0.0f, engine::Vec3 playerPosition = {}) {
        engine::Scene& s = scene();
        s.BeginBuild();
        auto& cameraObject = s.Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = kCameraStart});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = kSceneSize;
        auto& follow = cameraObject.AddComponent<game::MainCameraManager>();
        if (playerAnimTime > 0.0f) {
            auto& player = s.Create({.name = "Player", .tag = "Player", .localPosition = playerPosition})
                               .AddComponent<game::PlayerManager>();
            player.animTime = playerAnimTime;
            player.SetEnabled(false);
        }
        s.EndBuild();
        return follow;
    }

    engine::Vec3 CameraPosition() const { return camera->transform().GetPosition(); }

    engine::Camera* camera = nullptr;
};

TEST_F(CameraTest, UpdatePosMovesToTheLandingPointBelowThePlayerInTheJumpsTime) {
    constexpr float kDt = 0.02f;  // divides both jump times into whole frames
    struct Case {
        const char* name;
        float playerAnimTime;  // 0: no player in the scene
        engine::Vec3 finalPos;
        engine::Vec3 expected;  // (final.x, final.y - 3.5, the camera's own z)
        double seconds;
    };
    const Case cases[] = {
        {"small jump, no player", 0.0f, {3.0f, 2.0f, 0.0f}, {3.0f, -1.5f, -10.0f}, 0.12},
        {"big jump, the player's 0.12 s", 0.12f, {6.0f, 4.0f, 0.0f}, {6.0f, 0.5f, -10.0f}, 0.12},
        {"a slower player's jump", 0.2f, {-2.0f, 7.0f, 5.0f}, {-2.0f, 3.5f, -10.0f}, 0.2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        game::MainCameraManager& follow = Build(k.playerAnimTime);
        // The start position given is not where the camera starts from: its own position is.
        follow.UpdatePos({50.0f, 50.0f, 50.0f}, k.finalPos);
        const int frames = static_cast<int>(k.seconds / kDt + 0.5);

        // Quadratic ease-out: half way through the time it has come three quarters of the way.
        driver.Frames(frames / 2, kDt);
        ExpectNear(CameraPosition(), kCameraStart + (k.expected - kCameraStart) * 0.75f, 1e-3f);

        driver.Frames(frames / 2 - 1, kDt);
        EXPECT_NE(CameraPosition(), k.expected) << "one frame early";
        driver.Frame(kDt);
        EXPECT_EQ(CameraPosition(), k.expected);

        engine::SceneManager::Current().UnloadAll();
    }
}

TEST_F(CameraTest, OpeningZoomStartsAfterARealTimeDelayFromSizeOneAndPlaysOnce) {
    constexpr float kDt = 0.025f;
    struct Case {
        float timeScale;
        double zoomSeconds;  // real seconds the 1 s zoom takes at that scale
    };
    for (const Case& k : {Case{1.0f, 1.0}, Case{0.5f, 2.0}}) {
        SCOPED_TRACE(k.timeScale);
        Build(0.12f, {4.0f, 7.0f, 0.0f});
        engine::Time::SetTimeScale(k.timeScale);

        CanvasManager::OnAnimationTransitionOutStart.Raise();
        const double raised = engine::Time::realtimeSinceStartup();
        // At once: the player's height plus yDecal; x, z and the size unchanged.
        EXPECT_EQ(CameraPosition(), (engine::Vec3{kCameraStart.x, 7.0f - 3.5f, kCameraStart.z}));
        EXPECT_EQ(camera->orthographicSize, kSceneSize);

        // Held for 0.2 s of real time, then the close-up.
        for (int i = 0; i < 100 && camera->orthographicSize == kSceneSize; ++i) driver.Frame(kDt);
        EXPECT_EQ(camera->orthographicSize, 1.0f);
        const double zoomed = engine::Time::realtimeSinceStartup();
        EXPECT_NEAR(zoomed - raised, 0.2, 1e-4);
        EXPECT_TRUE(CanvasManager::OnAnimationTransitionOutStart.IsEmpty()) << "it stops listening";

        // Back out to the scene's size, in game time.
        float previous = camera->orthographicSize;
        for (int i = 0; i < 200 && camera->orthographicSize != kSceneSize; ++i) {
            driver.Frame(kDt);
            EXPECT_GE(camera->orthographicSize, previous);
            previous = camera->orthographicSize;
        }
        EXPECT_EQ(camera->orthographicSize, kSceneSize);
        EXPECT_NEAR(engine::Time::realtimeSinceStartup() - zoomed, k.zoomSeconds, kDt + 1e-4);

        // A later transition while the camera stays active does not play it again.
        camera->transform().SetPosition(kCameraStart);
        CanvasManager::OnAnimationTransitionOutStart.Raise();
        driver.Frames(60, kDt);
        EXPECT_EQ(camera->orthographicSize, kSceneSize);
        EXPECT_EQ(CameraPosition(), kCameraStart);

        engine::Time::SetTimeScale(1.0f);
        engine::SceneManager::Current().UnloadAll();
    }
}

TEST_F(CameraTest, ListensForTheOpeningTransitionOnlyWhileActive) {
    game::MainCameraManager& follow = Build();
    EXPECT_EQ(CanvasManager::OnAnimationTransitionOutStart.HandlerCount(), 1);
    follow.gameObject().SetActive(false);
    EXPECT_TRUE(CanvasManager::OnAnimationTransitionOutStart.IsEmpty());
    follow.gameObject().SetActive(true);
    EXPECT_EQ(CanvasManager::OnAnimationTransitionOutStart.HandlerCount(), 1);
}

}  // namespace
