// The "Game" scene in play: the staircase, the geometry the jump and the landing ray rely on,
// the opening curtain, the parked hazard, and a first jump.
#include <algorithm>
#include <cmath>

#include "GameSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Bounds.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "game/step/core/ContinuousMove.h"
#include "game/step/core/DiamondLogic.h"
#include "game/step/core/Layers.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/AnimationTransition.h"
#include "game/step/ui/CanvasManager.h"

namespace content_test {
namespace {

constexpr engine::Vec2 kStep0{3.0f, 2.0f};  // the first step position: lastPos (0, 0) + (3, 2)
constexpr engine::Vec2 kStepDelta{3.0f, 2.0f};
constexpr float kHalfHeight = 12.5f;        // the camera's orthographic size
constexpr float kRay = 2.0f;                // the player's landing ray

engine::Vec2 Step(int n) { return kStep0 + kStepDelta * static_cast<float>(n); }

TEST_F(GameSceneTest, FiftyPlatformsStandAfterStart) {
    LoadGame();
    driver.Frame(kDt);
    EXPECT_EQ(ActivePlatforms().size(), 50u);
    // The first positions have no gaps: the first jumps always land.
    for (int n = 0; n < 5; ++n) EXPECT_NE(PlatformAt(Step(n)), nullptr) << "step " << n;
}

TEST_F(GameSceneTest, PlayerStandsOnStepZeroAndTheRayFindsOnlyItsPlatform) {
    LoadGame();
    driver.Frame(kDt);
    auto* player = Find<game::PlayerManager>();
    const engine::Vec2 at = player->transform().GetPosition().xy();
    EXPECT_EQ(at, (engine::Vec2{3.0f, 3.5f}));
    game::PlatformLogic* platform = PlatformAt(kStep0);
    ASSERT_NE(platform, nullptr);
    // Where a continue would put the player: 1.2 above the diamond spot.
    EXPECT_NEAR(platform->diamond->transform().GetPosition().y + 1.2f, at.y, 1e-5f);

    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(at, {0.0f, -1.0f}, kRay, game::kDefaultRaycastLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->gameObject(), &platform->gameObject());
    // Without the layer mask the ray would stop in the player's own collider.
    const engine::RaycastHit2D any = engine::Physics2D::Raycast(at, {0.0f, -1.0f}, kRay);
    ASSERT_TRUE(any);
    EXPECT_EQ(&any.collider->gameObject(), &player->gameObject());

    // Over an empty position the same ray finds nothing: the step below is out of its reach.
    int gap = -1;
    for (int n = 5; n < 49 && gap < 0; ++n)
        if (!PlatformAt(Step(n))) gap = n;
    ASSERT_GE(gap, 0) << "no gap in the first 50 positions";
    const engine::Vec2 overGap = Step(gap) + engine::Vec2{0.0f, 1.5f};
    EXPECT_FALSE(engine::Physics2D::Raycast(overGap, {0.0f, -1.0f}, kRay, game::kDefaultRaycastLayers));
}

TEST_F(GameSceneTest, CameraShowsThePlayerAndTheNextTwoSteps) {
    LoadGame();
    driver.Frame(kDt);
    const engine::Camera& camera = *game().mainCamera();
    ASSERT_EQ(camera.orthographicSize, kHalfHeight);  // the opening zoom has not begun
    for (int n = 0; n <= 2; ++n) {
        // The platform's body is its collider; its art adds a little shadow around it.
        const engine::Bounds b = PlatformAt(Step(n))->col->bounds();
        const engine::Vec3 low = camera.WorldToScreenPoint({b.min().x, b.min().y, 0.0f});
        const engine::Vec3 high = camera.WorldToScreenPoint({b.max().x, b.max().y, 0.0f});
        SCOPED_TRACE(n);
        EXPECT_GE(low.x, 0.0f);
        EXPECT_LE(high.x, static_cast<float>(engine::Screen::width()));
        EXPECT_GE(low.y, 0.0f);
        EXPECT_LE(high.y, static_cast<float>(engine::Screen::height()));
    }
}

TEST_F(GameSceneTest, CurtainCoversTheScreenAtStartThenOpens) {
    // The canvas is laid out for the screen at build time: the runner's and the desktop window's.
    for (const engine::Vec2 screen : {engine::Vec2{1080.0f, 1920.0f}, engine::Vec2{540.0f, 960.0f}}) {
        SCOPED_TRACE(screen.x);
        driver.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        LoadGame();
        auto* curtain = Find<game::AnimationTransition>();
        const float w = screen.x;
        const float h = screen.y;
        const engine::Rect left = curtain->leftImage->GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Rect right = curtain->rightImage->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_EQ(left, (engine::Rect{0.0f, 0.0f, w * 0.5f, h}));
        EXPECT_EQ(right, (engine::Rect{w * 0.5f, 0.0f, w * 0.5f, h}));
        // It is on top of everything: a touch anywhere meets a curtain half.
        for (const engine::Vec2 p : {engine::Vec2{1.0f, 1.0f}, engine::Vec2{w * 0.5f, h * 0.5f},
                                     engine::Vec2{w - 1.0f, h - 1.0f}, engine::Vec2{w * 0.5f, h * 0.9f}}) {
            engine::GameObject* top = engine::UIInput::ObjectAt(p);
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->transform().parent(), &curtain->transform()) << top->name();
        }
        // 0.3 s wait and a 0.6 s slide: then the halves are off screen and the curtain is put away.
        driver.Seconds(1.0f, kDt);
        EXPECT_FALSE(curtain->gameObject().activeSelf());
        EXPECT_LE(curtain->leftImage->GetComponent<engine::RectTransform>()->ScreenRect().xMax(), 0.0f);
        EXPECT_GE(curtain->rightImage->GetComponent<engine::RectTransform>()->ScreenRect().x, w);
    }
}

TEST_F(GameSceneTest, HazardWaitsAtTheLeftEdgeWithASpikeRowAsTallAsTheView) {
    LoadGame();
    driver.Frame(kDt);
    auto* hazard = Find<game::ContinuousMove>();
    const engine::Camera& camera = *game().mainCamera();
    const float halfWidth = kHalfHeight * camera.aspect();
    const engine::Vec3 at = hazard->transform().GetPosition();
    EXPECT_NEAR(at.x, camera.transform().GetPosition().x - halfWidth, 1e-4f);
    ASSERT_EQ(hazard->spikes->childCount(), 201);
    float lowest = 1e9f;
    float highest = -1e9f;
    for (engine::Transform* spike : hazard->spikes->children()) {
        lowest = std::min(lowest, spike->GetPosition().y);
        highest = std::max(highest, spike->GetPosition().y);
    }
    const float cameraY = camera.transform().GetPosition().y;
    EXPECT_LE(lowest, cameraY - kHalfHeight);
    EXPECT_GE(highest, cameraY + kHalfHeight);
    // Each spike is a small triangle drawn unturned: it points right, at the player.
    engine::Transform& spike = *hazard->spikes->GetChild(100);
    const float turn = std::fmod(spike.GetEulerZ() + 360.0f, 360.0f);
    EXPECT_TRUE(turn < 0.01f || turn > 359.99f) << turn;
    EXPECT_NEAR(spike.GetLossyScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(spike.GetPosition().x, at.x, 0.05f);
    // Nothing touches the parked wall: no platform falls, the player plays on.
    driver.Seconds(1.0f, kDt);
    EXPECT_FALSE(Find<game::PlayerManager>()->isGameOver);
    EXPECT_EQ(ActivePlatforms().size(), 50u);
}

TEST_F(GameSceneTest, ALeftTapLandsOnStepOneForOnePoint) {
    LoadGame();
    driver.Frames(20, kDt);
    const std::uint64_t created = game().objectsCreated();
    auto* gm = Find<game::GameManager>();
    auto* player = Find<game::PlayerManager>();
    game::PlatformLogic* left = PlatformAt(Step(0));
    game::PlatformLogic* target = PlatformAt(Step(1));
    ASSERT_TRUE(left && target);

    driver.Tap({static_cast<float>(engine::Screen::width()) * 0.25f, static_cast<float>(engine::Screen::height()) * 0.5f});
    driver.Frames(10, kDt);  // the jump takes 0.12 s
    EXPECT_EQ(target->GetComponent<engine::SpriteRenderer>()->sprite, target->hitImage);
    EXPECT_EQ(left->GetComponent<engine::SpriteRenderer>()->sprite, left->afterImage);  // falling away
    driver.Frames(30, kDt);

    const engine::Vec2 at = player->transform().GetPosition().xy();
    EXPECT_NEAR(at.x, 6.0f, 1e-4f);
    EXPECT_NEAR(at.y, 5.5f, 1e-4f);
    EXPECT_EQ(gm->GetPoint(), 1);
    EXPECT_NEAR(game().mainCamera()->transform().GetPosition().y, 5.5f - 3.5f, 1e-4f);
    // The run makes no scene objects: the staircase recycles its pool.
    EXPECT_EQ(game().objectsCreated(), created);
}

// After a jump the player stands still: the wall, started by the jump, catches up. It first
// touches the step the player stands on (wider than the player, it reaches further back),
// which falls away, then the player: the hazard's game over, with the player's alive look.
TEST_F(GameSceneTest, TheWallDropsTheStepUnderAnIdlePlayerThenCatchesThePlayer) {
    LoadGame();
    driver.Frames(20, kDt);
    auto* player = Find<game::PlayerManager>();
    auto* hazard = Find<game::ContinuousMove>();
    game::PlatformLogic* stood = PlatformAt(Step(1));
    ASSERT_NE(stood, nullptr);
    driver.Tap({static_cast<float>(engine::Screen::width()) * 0.25f, static_cast<float>(engine::Screen::height()) * 0.5f});
    driver.Frames(10, kDt);
    ASSERT_EQ(player->transform().GetPosition().xy(), (engine::Vec2{6.0f, 5.5f}));
    ASSERT_TRUE(hazard->isMoving);
    const engine::Sprite* alive = player->playerRenderer->sprite;

    int stepFellAt = -1;
    int caughtAt = -1;
    for (int frame = 0; frame < 10 * 40 && caughtAt < 0; ++frame) {
        driver.Frame(kDt);
        if (stepFellAt < 0 && stood->IsFalling()) stepFellAt = frame;
        if (player->isGameOver) caughtAt = frame;
    }
    ASSERT_GE(stepFellAt, 0) << "the wall never reached the step";
    ASSERT_GE(caughtAt, 0) << "the wall never caught the player";
    EXPECT_LT(stepFellAt, caughtAt);
    EXPECT_EQ(stood->GetComponent<engine::SpriteRenderer>()->sprite, stood->afterImage);
    EXPECT_EQ(player->playerRenderer->sprite, alive) << "caught, not fallen";
    EXPECT_FALSE(hazard->isMoving) << "the game over stops the wall";
    EXPECT_EQ(player->transform().GetPosition().xy(), (engine::Vec2{6.0f, 5.5f})) << "the player never moved";
}

}  // namespace
}  // namespace content_test
