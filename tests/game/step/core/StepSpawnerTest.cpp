#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "StairsTestScene.h"

using core_test::Placement;
using core_test::StairsDef;
using core_test::StairsTest;

namespace {

class StepSpawnerTest : public StairsTest {};

// Every position the cursor passes, placed or empty, lies on the line: after each call the
// cursor stands on the last position considered, and each platform on its own position.
TEST_F(StepSpawnerTest, PositionsLieOnTheStepLineWhetherPlacedOrEmpty) {
    const StairsDef layouts[] = {{}, {.seed = 7, .smallSpace = 2.5f, .lastPos = {1.0f, -1.0f}}};
    for (const StairsDef& def : layouts) {
        SCOPED_TRACE(def.smallSpace);
        auto& gm = BuildStairs(def);
        EXPECT_EQ(gm.lastPos, StepPosition(gm.countSpawn - 1));
        const auto placed = PlacedFrom(0);
        ASSERT_GE(placed.size(), 2u);
        EXPECT_EQ(placed[0].step, 0);
        EXPECT_EQ(placed[0].platform->transform().GetPosition(), engine::Vec3(StepPosition(0), 0.0f));
        EXPECT_EQ(placed[1].step, 1);
        for (int i = 0; i < 200; ++i) {
            const int before = gm.countSpawn;
            const auto fresh = Refill();
            EXPECT_EQ(gm.lastPos, StepPosition(gm.countSpawn - 1));
            ASSERT_EQ(fresh.size(), 1u);
            EXPECT_EQ(fresh[0].step, gm.countSpawn - 1) << "the call ends on a placed position";
            EXPECT_LE(fresh[0].step - before, 1) << "at most one gap passed";
        }
        if (def.smallSpace == 3.0f) {
            EXPECT_EQ(StepPosition(0), (engine::Vec2{3.0f, 2.0f}));
            EXPECT_EQ(StepPosition(1), (engine::Vec2{6.0f, 4.0f}));
        }
    }
}

// The gap and diamond rules over many layouts, each refilled far up the staircase.
TEST_F(StepSpawnerTest, GapsAndDiamondsFollowTheirRulesOverManySeeds) {
    constexpr int kSeeds = 200;
    constexpr int kRefills = 200;
    int considered = 0, empty = 0;       // positions from 14 on, where only the coin decides
    int diamondSlots = 0, diamonds = 0;  // placed positions off the multiples of 30
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        auto& gm = BuildStairs({.seed = static_cast<std::uint64_t>(seed)});
        std::vector<Placement> all = PlacedFrom(0);
        for (int i = 0; i < kRefills; ++i)
            for (const Placement& p : Refill()) all.push_back(p);
        std::vector<bool> placed(static_cast<std::size_t>(gm.countSpawn), false);
        for (const Placement& p : all) {
            ASSERT_FALSE(placed[static_cast<std::size_t>(p.step)]) << "two platforms on step " << p.step;
            placed[static_cast<std::size_t>(p.step)] = true;
            if (p.step % 30 == 0) {
                EXPECT_FALSE(p.diamond) << "diamond on step " << p.step;
            } else {
                ++diamondSlots;
                diamonds += p.diamond;
            }
        }
        for (int n = 0; n < 5; ++n) ASSERT_TRUE(placed[static_cast<std::size_t>(n)]) << "step " << n;
        for (int n = 1; n < gm.countSpawn; ++n)
            ASSERT_TRUE(placed[static_cast<std::size_t>(n)] || placed[static_cast<std::size_t>(n - 1)])
                << "gaps at " << n - 1 << " and " << n;
        for (int n = 14; n < gm.countSpawn; ++n) {
            ++considered;
            empty += !placed[static_cast<std::size_t>(n)];
        }
    }
    // A gap needs a placed position before it and then wins a coin toss: one in three.
    EXPECT_NEAR(static_cast<double>(empty) / considered, 1.0 / 3.0, 0.02);
    EXPECT_NEAR(static_cast<double>(diamonds) / diamondSlots, 0.2, 0.02);
}

// The no-gap rule draws its bound from [5, 15): position 5 is the first that may be left empty,
// when the bound comes out at 5 (one in ten) and the coin says so (one in two).
TEST_F(StepSpawnerTest, PositionFiveIsTheFirstThatMayBeEmpty) {
    constexpr int kSeeds = 400;
    int emptyAt[7] = {};
    for (int seed = 1; seed <= kSeeds; ++seed) {
        BuildStairs({.seed = static_cast<std::uint64_t>(seed)});
        bool placed[7] = {};
        for (const Placement& p : PlacedFrom(0))
            if (p.step < 7) placed[p.step] = true;
        for (int n = 0; n < 7; ++n) emptyAt[n] += !placed[n];
    }
    for (int n = 0; n < 5; ++n) EXPECT_EQ(emptyAt[n], 0) << "position " << n;
    EXPECT_GT(emptyAt[5], 0);
    EXPECT_NEAR(static_cast<double>(emptyAt[5]) / kSeeds, 0.05, 0.03);
}

// The best and last scores' steps carry platforms and their markers, once per scene, also
// when they lie beyond the first layout.
TEST_F(StepSpawnerTest, MarkersStandOnTheStepsOfTheStoredScores) {
    struct Case {
        int best, last;      // stored; -1 = never played
        int bestAt, lastAt;  // step of each marker; -1 = none
    };
    const Case cases[] = {
        {-1, -1, 0, -1},  // first-time player: best 0 = last 0
        {12, 7, 12, 7},
        {12, 12, 12, -1},  // last equals best: only the best marker
        {85, 60, 85, 60},  // placed by refills
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "best " << c.best << " last " << c.last);
        prefs.DeleteAll();
        auto& gm = BuildStairs({.best = c.best, .last = c.last});
        std::vector<Placement> all = PlacedFrom(0);
        while (gm.countSpawn <= 100)
            for (const Placement& p : Refill()) all.push_back(p);
        std::set<int> steps, bestOn, lastOn;
        for (const Placement& p : all) {
            steps.insert(p.step);
            if (p.best) bestOn.insert(p.step);
            if (p.last) lastOn.insert(p.step);
        }
        EXPECT_EQ(bestOn, (c.bestAt < 0 ? std::set<int>{} : std::set<int>{c.bestAt}));
        EXPECT_EQ(lastOn, (c.lastAt < 0 ? std::set<int>{} : std::set<int>{c.lastAt}));
        EXPECT_EQ(gm.positionDisplayedBest, c.bestAt);
        EXPECT_EQ(gm.positionDisplayedLast, c.lastAt);
        for (int step : {c.best, c.last})
            if (step >= 0) {
                EXPECT_TRUE(steps.count(step)) << "no platform on step " << step;
            }
    }
}

TEST_F(StepSpawnerTest, InitialLayoutFillsAPoolOfFiftyChildrenFromAllFiveTemplates) {
    auto& gm = BuildStairs();
    ASSERT_EQ(gm.obstacleRectanglePrefabList.size(), 50u);
    EXPECT_EQ(InUseCount(), 50);
    std::set<int> steps;
    std::set<std::string> templates;
    for (game::PlatformLogic* p : gm.obstacleRectanglePrefabList) {
        steps.insert(StepOf(*p));
        templates.insert(p->gameObject().name());
        EXPECT_EQ(p->transform().parent(), &gm.transform());
        EXPECT_EQ(p->transform().GetLocalScale(), engine::Vec3::One());
    }
    EXPECT_EQ(steps.size(), 50u);
    const int empty = gm.countSpawn - static_cast<int>(steps.size());
    int unplaced = 0;
    for (int n = 0; n < gm.countSpawn; ++n) unplaced += !steps.count(n);
    EXPECT_EQ(unplaced, empty) << "every considered position is a platform or a gap";
    EXPECT_GE(*steps.begin(), 0);
    EXPECT_LT(*steps.rbegin(), gm.countSpawn);
    EXPECT_EQ(templates, (std::set<std::string>{"Step0", "Step1", "Step2", "Step3", "Step4"}));
}

TEST_F(StepSpawnerTest, ARefillReusesTheReleasedPlatformAtTheNextPositionOrTheOneAfter) {
    auto& gm = BuildStairs();
    game::PlatformLogic* released = gm.obstacleRectanglePrefabList[10];
    const int before = gm.countSpawn;
    released->gameObject().SetActive(false);
    gm.DoSpawn();
    const auto fresh = PlacedFrom(before);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0].platform, released) << "the only free one";
    EXPECT_TRUE(fresh[0].step == before || fresh[0].step == before + 1) << fresh[0].step;
    EXPECT_EQ(gm.countSpawn, fresh[0].step + 1);
    EXPECT_EQ(InUseCount(), 50);
    EXPECT_EQ(gm.obstacleRectanglePrefabList.size(), 50u);
}

TEST_F(StepSpawnerTest, ALongRunNeverGrowsThePoolNorCreatesObjects) {
    auto& gm = BuildStairs();
    const auto objects = scene().objectsCreated();
    for (int i = 0; i < 2000; ++i) {
        Refill();
        ASSERT_EQ(InUseCount(), 50) << "cycle " << i;
    }
    EXPECT_EQ(gm.obstacleRectanglePrefabList.size(), 50u);
    EXPECT_EQ(scene().objectsCreated(), objects);
    EXPECT_GT(gm.countSpawn, 2050);
}

}  // namespace
