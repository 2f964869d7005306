#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/detail/EngineState.h"
#include "engine/time/Time.h"
#include "game/step/player/PlayerTestScene.h"

namespace {

using game::ContinuousMove;
using player_test::Journal;
using player_test::kJumpDelta;
using player_test::kJumpFrames;
using player_test::kRunDelta;
using player_test::PlayerTest;

using ContinuousMoveTest = PlayerTest;

// Before the first frame: 200 clones, 201 spikes 0.0163 apart about the template, reordered
// bottom to top with sorting orders 5..205; then the row vibrates by a third of the spacing,
// 0.3 s each way.
TEST_F(ContinuousMoveTest, TheWallIsARowOf201SpikesDrawnBottomToTopAndVibrating) {
    BuildPlayerScene();
    const std::uint64_t before = scene().objectsCreated();
    StartScene();
    EXPECT_EQ(scene().objectsCreated() - before, 200u);

    engine::Transform& row = *hazard->spikes;
    ASSERT_EQ(row.childCount(), 201);
    ASSERT_EQ(hazard->l.size(), 201u);
    for (int k = 0; k < row.childCount(); ++k) {
        SCOPED_TRACE(k);
        engine::Transform& s = *row.GetChild(k);
        EXPECT_EQ(&s, hazard->l[static_cast<std::size_t>(k)]);
        EXPECT_EQ(s.GetComponent<engine::SpriteRenderer>()->sortingOrder, k + 5);
        if (k > 0) {
            EXPECT_LT(row.GetChild(k - 1)->GetPosition().y, s.GetPosition().y);
        }
        // The row is turned upright, so bottom to top is along its local x.
        EXPECT_NEAR(s.GetLocalPosition().x, 0.0163f * static_cast<float>(k - 100), 1e-5f);
        EXPECT_EQ(s.GetLocalScale(), spike->GetLocalScale());
        EXPECT_EQ(s.GetLocalRotation(), spike->GetLocalRotation());
    }

    // The build set the row vibrating. Restarted between two frames (so that its first advance
    // is the next frame's whole delta), it starts at -a, is out at +a after 0.3 s (12 frames),
    // back at -a after 0.3 s more, and never goes beyond.
    constexpr float a = ContinuousMove::kVibration;
    const float vibrating = row.GetLocalPosition().x;
    driver.Frame(kRunDelta);
    EXPECT_NE(row.GetLocalPosition().x, vibrating) << "vibrating since the build";

    row.SetLocalPosition({0.3f, 0.0f, 0.0f});
    hazard->DoMoveSpikes();
    EXPECT_EQ(row.GetLocalPosition().x, -a);
    float low = -a;
    float high = -a;
    for (int frame = 1; frame <= 36; ++frame) {
        driver.Frame(kRunDelta);
        const float x = row.GetLocalPosition().x;
        low = std::min(low, x);
        high = std::max(high, x);
        if (frame % 12 == 0) {
            EXPECT_NEAR(x, frame % 24 == 0 ? -a : a, 1e-7f) << "frame " << frame;
        }
    }
    EXPECT_GE(low, -a);
    EXPECT_LE(high, a);
}

// Parked at the left edge of the view until the first tap starts the run; BLOCK_ME keeps it
// still even then. Each OnSetPoint (the run's start, each landing) adds one to speed.
TEST_F(ContinuousMoveTest, ParkedAtTheLeftEdgeUntilTheRunStartsAndStillWithBlockMe) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "BLOCK_ME" : "free");
        BuildPlayerScene({.hazardBlocked = blocked});
        StartScene();
        const float edge = ViewLeftEdge();
        EXPECT_FLOAT_EQ(hazard->transform().GetPosition().x, edge);
        driver.Frames(40, kJumpDelta);
        EXPECT_EQ(hazard->transform().GetPosition().x, edge) << "parked";
        EXPECT_FALSE(hazard->isMoving);

        driver.Tap(player_test::kLeftTap);
        driver.Frame(kJumpDelta);
        EXPECT_TRUE(hazard->isMoving);
        EXPECT_EQ(hazard->speed, 2.0f);
        driver.Frames(kJumpFrames, kJumpDelta);
        EXPECT_EQ(hazard->speed, 3.0f);
        if (blocked) {
            EXPECT_EQ(hazard->transform().GetPosition().x, edge);
        } else {
            EXPECT_GT(hazard->transform().GetPosition().x, edge);
        }
    }
}

// One physics step: along the camera transform's x by dt x (lead + 5 + speed / 100), then the
// height a fraction dt (at most all) of the way to the player's, z back to 0.
TEST_F(ContinuousMoveTest, APhysicsStepMovesByTheLeadPlusFivePlusSpeedOver100) {
    struct Case {
        const char* name;
        float lead;  // the player's x minus the hazard's
        float speed;
        float cameraDegrees;  // the camera transform's turn about z
        float dt;             // the physics step
    };
    const Case cases[] = {
        {"3 ahead, speed 2", 3.0f, 2.0f, 0.0f, 0.02f},
        {"behind, speed 40", -1.5f, 40.0f, 0.0f, 0.02f},
        {"a camera turned upright", 3.0f, 2.0f, 90.0f, 0.02f},
        {"a step longer than 1 s stops at the player's height", 3.0f, 2.0f, 0.0f, 1.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BuildPlayerScene({.hazardBlocked = false});
        StartScene();
        camera->transform().SetLocalEulerZ(k.cameraDegrees);
        const engine::Vec3 start{1.0f, -4.0f, 0.5f};
        hazard->transform().SetPosition(start);
        player->transform().SetPosition({start.x + k.lead, 6.0f, 0.0f});
        hazard->speed = k.speed;
        hazard->DoMove();
        engine::detail::State().time.fixedDeltaTime = k.dt;

        hazard->FixedUpdate();

        const float step = k.dt * (k.lead + 5.0f + k.speed / 100.0f);
        const engine::Vec3 moved =
            start + camera->transform().GetRotation().Rotate(engine::Vec3{step, 0.0f, 0.0f});
        const float fraction = std::min(k.dt, 1.0f);
        const engine::Vec3 at = hazard->transform().GetPosition();
        EXPECT_FLOAT_EQ(at.x, moved.x);
        EXPECT_FLOAT_EQ(at.y, moved.y + (6.0f - moved.y) * fraction);
        EXPECT_EQ(at.z, 0.0f);
        engine::detail::State().time.fixedDeltaTime = 0.02f;
    }
}

// Contacts: a collider that is neither platform nor player is ignored; a platform falls away
// at the first touch; the player's touch launches one game over, which stops the hazard, and
// touching the player again launches nothing more.
TEST_F(ContinuousMoveTest, ContactDropsAPlatformAndLaunchesOneGameOver) {
    BuildPlayerScene();  // BLOCK_ME: the test moves the hazard itself
    StartScene();
    Journal journal;
    auto& other = scene().Create({.name = "Other", .localPosition = {-30.0f, 0.0f, 0.0f}});
    other.AddComponent<engine::BoxCollider2D>();
    const auto touch = [&](engine::Vec3 at) {
        hazard->transform().SetPosition(at);
        driver.Frame(kRunDelta);
    };
    hazard->DoMove();

    touch(other.transform().GetPosition());
    EXPECT_EQ(journal.entries.size(), 0u);
    EXPECT_TRUE(hazard->isMoving);

    game::PlatformLogic& platform = *PlatformAt(3);
    const float y = platform.transform().GetPosition().y;
    touch(platform.transform().GetPosition());
    EXPECT_EQ(Look(platform), platform.afterImage);
    driver.Frame(kRunDelta);
    EXPECT_LT(platform.transform().GetPosition().y, y) << "falling";
    EXPECT_FALSE(player->isGameOver);

    for (int contact = 0; contact < 2; ++contact) {
        touch({-30.0f, 30.0f, 0.0f});
        touch(PlayerPosition());
    }
    EXPECT_TRUE(player->isGameOver);
    EXPECT_EQ(journal.Count("OnGameOverStarted"), 1);
    EXPECT_FALSE(hazard->isMoving);
    EXPECT_EQ(body->sprite, aliveBody) << "caught, not fallen";
}

}  // namespace
