#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PlayerTestScene.h"

namespace {

using player_test::Journal;
using player_test::kJumpDelta;
using player_test::kJumpFrames;
using player_test::kLeftTap;
using player_test::kRightTap;
using player_test::PlayerTest;

// A tap's jump, frame by frame: the sound, the step left behind, the events in order, the arc
// over the landing, and the player and the camera exactly on target when the 0.12 s are up.
TEST_F(PlayerTest, ATapJumpsOneOrTwoStepsAndTheCameraArrivesWithThePlayer) {
    struct Case {
        const char* name;
        engine::Vec2 tap;
        int steps;         // step positions covered
        const char* jump;  // OnPlayerJump's arguments
        int points;
    };
    const Case cases[] = {
        {"left: small jump", kLeftTap, 1, "OnPlayerJump(0.119999997,3,2,0.200000003)", 1},
        {"right: big jump", kRightTap, 2, "OnPlayerJump(0.119999997,6,4,0.200000003)", 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BuildPlayerScene();
        StartScene();
        Journal journal;
        game::PlatformLogic* from = PlatformAt(0);
        game::PlatformLogic* to = PlatformAt(k.steps);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr) << "the first five positions always carry platforms";
        const engine::Vec3 landing = StandingOver(k.steps);
        const engine::Vec3 cameraTarget{landing.x, landing.y + follow->yDecal, player_test::kCameraZ};

        driver.Tap(k.tap);
        driver.Frame(kJumpDelta);
        EXPECT_EQ(OneShots(jumpFX), 1);
        EXPECT_EQ(Look(*from), from->afterImage) << "the step being left starts to fall";
        EXPECT_EQ(journal.entries,
                  (std::vector<std::string>{"OnGameStart", "OnSetPoint(0)", "OnPlayerJumpStarted", k.jump}));

        // Every advance of the horizontal move moves the player on; counting the frames that do
        // measures the jump in frames from its first advance, wherever that frame falls.
        int advances = 0;
        float lastX = StandingOver(0).x;  // where the jump began
        float highest = StandingOver(0).y;
        for (int frame = 0; frame < 20; ++frame) {
            if (frame > 0) driver.Frame(kJumpDelta);
            const engine::Vec3 at = PlayerPosition();
            advances += at.x != lastX;
            lastX = at.x;
            highest = std::max(highest, at.y);
            if (!Jumping()) break;
            EXPECT_NE(at, landing) << "frame " << frame;
            EXPECT_NE(CameraPosition(), cameraTarget) << "frame " << frame;
            EXPECT_EQ(journal.Count("OnPlayerJumpEnded"), 0) << "frame " << frame;
        }
        EXPECT_EQ(advances, kJumpFrames) << "0.12 s";
        EXPECT_FALSE(Jumping());
        EXPECT_EQ(PlayerPosition(), landing);
        EXPECT_EQ(CameraPosition(), cameraTarget) << "in the same frame";
        EXPECT_FLOAT_EQ(highest, landing.y + player->jumpHeight) << "the arc overshoots by jumpHeight";
        EXPECT_EQ(journal.Since(4), (std::vector<std::string>{
                                        "OnPlayerJumpEnded", "OnSetPoint(" + std::to_string(k.points) + ")"}))
            << "both moves ended in the same frame: one landing check";
        EXPECT_EQ(gm->GetPoint(), k.points);
        EXPECT_EQ(Look(*to), to->hitImage);
        EXPECT_EQ(OneShots(jumpFX), 1);
    }
}

// At every frame length the jump ends in one frame: the horizontal move, both legs of the
// vertical move and the camera all reach their targets in the first frame whose game time is
// 0.12 s past the tweens' first advance, and the landing is checked (and scored) in that frame.
// The tap before frame F starts the jump in F; the tweens first advance in F + 1, so the jump
// ends in F + ceil(0.12 / dt). The next tap is taken from the frame after that.
TEST_F(PlayerTest, AJumpEndsInTheSameFrameAtEveryFrameLength) {
    struct Case {
        float dt;
        int framesToLanding;  // ceil(0.12 / dt)
    };
    const Case cases[] = {{1.0f / 40.0f, 5}, {1.0f / 50.0f, 6}, {1.0f / 60.0f, 8}, {1.0f / 30.0f, 4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "dt 1/" << std::lround(1.0f / k.dt));
        BuildPlayerScene();
        StartScene();
        driver.Frames(3, k.dt);  // the jump starts in an arbitrary frame, not the first
        Journal journal;
        const engine::Vec3 landing = StandingOver(1);
        const engine::Vec3 cameraTarget{landing.x, landing.y + follow->yDecal, player_test::kCameraZ};

        driver.Tap(kLeftTap);
        driver.Frame(k.dt);  // frame F: the jump starts
        ASSERT_EQ(journal.Count("OnPlayerJumpStarted"), 1);
        int endedAfter = -1;
        engine::Vec3 before = PlayerPosition();  // where the player stood a frame before the end
        for (int n = 1; n <= 12 && endedAfter < 0; ++n) {
            const engine::Vec3 previous = PlayerPosition();
            driver.Frame(k.dt);
            if (journal.Count("OnPlayerJumpEnded") > 0) {
                endedAfter = n;
                before = previous;
            }
        }
        EXPECT_EQ(endedAfter, k.framesToLanding);
        EXPECT_EQ(journal.Count("OnSetPoint(1)"), 1) << "scored in the landing's frame";
        EXPECT_EQ(PlayerPosition(), landing) << "x and y reach the landing point in that frame";
        EXPECT_EQ(CameraPosition(), cameraTarget) << "and so does the camera";
        EXPECT_FALSE(Jumping());
        EXPECT_NE(before.x, landing.x) << "neither move had arrived a frame earlier";
        EXPECT_NE(before.y, landing.y);

        driver.Tap(kLeftTap);
        driver.Frame(k.dt);
        EXPECT_EQ(journal.Count("OnPlayerJumpStarted"), 2) << "the next tap is taken at once";
    }
}

// The shape of the jump: the horizontal move eases out quadratically over 0.12 s; the rise
// eases out quadratically over the first 0.06 s to jumpHeight above the landing, the drop onto
// it is linear over the last 0.06 s. Sampled at the end of each 0.02 s frame.
TEST_F(PlayerTest, TheJumpsMovesFollowTheirEases) {
    const auto outQuad = [](float t) { return t * (2.0f - t); };
    BuildPlayerScene();
    StartScene();
    const engine::Vec3 start = PlayerPosition();
    const float distX = 3.0f;
    const float rise = 2.0f + player->jumpHeight;  // the top of the arc over the start
    driver.Tap(kLeftTap);
    driver.Frame(kJumpDelta);  // the jump starts; its moves first advance in the next frame
    for (int advance = 1; advance < kJumpFrames; ++advance) {
        driver.Frame(kJumpDelta);
        SCOPED_TRACE(testing::Message() << "advance " << advance);
        const float time = kJumpDelta * static_cast<float>(advance);
        const float expectedX = distX * outQuad(time / player->animTime);
        const float leg = player->animTime * 0.5f;
        const float expectedY = time < leg ? rise * outQuad(time / leg)
                                           : rise - player->jumpHeight * ((time - leg) / leg);
        EXPECT_NEAR(PlayerPosition().x - start.x, expectedX, 1e-4f);
        EXPECT_NEAR(PlayerPosition().y - start.y, expectedY, 1e-4f);
    }
}

// Taps every other frame while a jump is in the air, or after the hazard launched a game
// over: none of them is heard, raises an event or moves the player or the camera.
TEST_F(PlayerTest, TapsDuringAJumpOrAfterAGameOverChangeNothing) {
    for (const bool gameOver : {false, true}) {
        SCOPED_TRACE(gameOver ? "after a game over" : "during a jump");
        BuildPlayerScene();
        StartScene();
        if (gameOver) {
            player->LaunchGameOver();
        } else {
            driver.Tap(kLeftTap);
        }
        driver.Frame(kJumpDelta);
        Journal journal;
        const int sounds = OneShots(jumpFX);
        const engine::Vec3 cameraBefore = CameraPosition();

        for (int tap = 0; tap < 2; ++tap) {
            driver.Tap(tap == 0 ? kRightTap : kLeftTap);
            driver.Frames(2, kJumpDelta);
        }
        driver.Frames(kJumpFrames, kJumpDelta);

        EXPECT_EQ(OneShots(jumpFX), sounds);
        EXPECT_EQ(journal.Count("OnPlayerJumpStarted"), 0);
        for (const std::string& e : journal.entries) {
            EXPECT_EQ(e.rfind("OnPlayerJump(", 0), std::string::npos) << e;
        }
        if (gameOver) {
            EXPECT_EQ(PlayerPosition(), StandingOver(0));
            // The shake moves the camera a little; a follow would have moved it by a step.
            EXPECT_NEAR(CameraPosition().x, cameraBefore.x, 0.1f);
            EXPECT_NEAR(CameraPosition().y, cameraBefore.y, 0.1f);
        } else {
            EXPECT_EQ(journal.Count("OnPlayerJumpEnded"), 1) << "the first jump still lands";
            EXPECT_EQ(PlayerPosition(), StandingOver(1));
            EXPECT_EQ(CameraPosition(), (engine::Vec3{StandingOver(1).x, StandingOver(1).y + follow->yDecal,
                                                      player_test::kCameraZ}));
            EXPECT_EQ(gm->GetPoint(), 1);
        }
    }
}

// Over the void the take-off ray finds no platform and the landing ray none either: the jump
// still happens, nothing falls, no points, and the player shows its dead look.
TEST_F(PlayerTest, AJumpIntoTheVoidScoresNothingAndShowsTheDeadLook) {
    BuildPlayerScene({.storedMask = 1});
    StartScene();
    EXPECT_EQ(body->sprite, aliveBody);
    EXPECT_EQ(maskLook->sprite, masks[1]);
    Journal journal;
    MoveIntoTheVoid();
    const engine::Vec3 start = PlayerPosition();

    driver.Tap(kLeftTap);
    driver.Frames(kJumpFrames + 1, kJumpDelta);

    EXPECT_EQ(PlayerPosition(), start + engine::Vec3(3.0f, 2.0f, 0.0f));
    EXPECT_EQ(journal.Count("OnPlayerJumpEnded"), 1);
    EXPECT_EQ(journal.Count("OnGameOverStarted"), 1);
    EXPECT_EQ(gm->GetPoint(), 0);
    for (game::PlatformLogic* p : gm->obstacleRectanglePrefabList)
        if (InUse(p)) {
            EXPECT_NE(Look(*p), p->afterImage) << "no platform was told to fall";
        }
    EXPECT_EQ(body->sprite, deadBody);
    EXPECT_EQ(maskLook->sprite, deadMasks[1]);
    EXPECT_TRUE(maskLook->gameObject().activeSelf());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "error!!"));
}

// A collider that is not a platform under the player, on a layer the ray sees: the take-off
// warns and jumps on, and the landing on such a collider warns and scores nothing.
TEST_F(PlayerTest, AColliderWithoutAPlatformIsWarnedAboutAndNotScored) {
    BuildPlayerScene();
    StartScene();
    for (int n : {0, 1}) {
        const engine::Vec2 step = StepPosition(n);
        auto& block = scene().Create({.name = "Block", .localPosition = {step.x, step.y + 0.5f, 0.0f}});
        block.AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};
    }
    // Each block lies on its platform, so the ray meets it first.
    driver.Tap(kLeftTap);
    driver.Frames(kJumpFrames + 1, kJumpDelta);

    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "error!!"));
    EXPECT_EQ(PlayerPosition(), StandingOver(1)) << "the jump went on";
    EXPECT_FALSE(player->isGameOver);
    EXPECT_EQ(gm->GetPoint(), 0);
}

}  // namespace
