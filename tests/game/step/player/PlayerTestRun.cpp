#include <gtest/gtest.h>

#include <cstdint>

#include "PlayerTestScene.h"
#include "engine/physics/Physics2D.h"

namespace {

using player_test::Journal;
using player_test::kRunDelta;
using player_test::PlayerTest;

constexpr int kTaps = 500;

class RunTest : public PlayerTest {
protected:
    // Whether a platform stands at the next step position: a small jump then lands, and over
    // a gap a big one does (two gaps never follow each other).
    bool NextStepStands() const {
        const engine::Vec3 at = PlayerPosition();
        const engine::Vec2 step{at.x + gm->smallSpace, at.y + 2.0f - player_test::kStandHeight};
        return engine::Physics2D::OverlapCircle(step, 0.1f, 1 << core_test::kPlatformLayer) != nullptr;
    }
};

// A player that taps as soon as each jump has landed, small over a platform and big over a
// gap, with the hazard chasing: it never misses, the staircase keeps 50 platforms in use by
// recycling them, and the run creates no scene object.
TEST_F(RunTest, FiveHundredTapsAlongTheStaircaseNeverMissAndCreateNothing) {
    BuildPlayerScene({.hazardBlocked = false});
    StartScene();
    Journal journal;
    const std::uint64_t created = scene().objectsCreated();
    int points = 0;
    int bigJumps = 0;

    for (int tap = 0; tap < kTaps; ++tap) {
        const bool small = NextStepStands();
        points += small ? 1 : 2;
        bigJumps += small ? 0 : 1;
        driver.Tap(small ? player_test::kLeftTap : player_test::kRightTap);
        driver.Frame(kRunDelta);
        ASSERT_TRUE(Jumping()) << "tap " << tap;
        for (int frame = 0; frame < 20 && Jumping(); ++frame) driver.Frame(kRunDelta);
        ASSERT_FALSE(Jumping()) << "tap " << tap;
        ASSERT_FALSE(player->isGameOver) << "tap " << tap;
        ASSERT_EQ(InUseCount(), game::GameManager::kPlatformsInUse) << "tap " << tap;
    }

    EXPECT_EQ(gm->GetPoint(), points);
    EXPECT_GT(bigJumps, 0) << "the staircase has gaps";
    EXPECT_EQ(journal.Count("OnPlayerJumpEnded"), kTaps);
    EXPECT_EQ(journal.Count("OnGameOverStarted"), 0);
    EXPECT_EQ(gm->obstacleRectanglePrefabList.size(),
              static_cast<std::size_t>(game::GameManager::kPlatformsInUse));
    EXPECT_EQ(scene().objectsCreated(), created);
    EXPECT_GT(hazard->transform().GetPosition().x, 0.0f) << "the hazard chased";
}

}  // namespace
