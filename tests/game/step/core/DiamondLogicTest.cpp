#include <gtest/gtest.h>

#include <limits>

#include "StairsTestScene.h"

using core_test::EventJournal;
using core_test::StairsTest;
using game::PlatformLogic;

namespace {

class DiamondLogicTest : public StairsTest {
protected:
    // A platform moved away from the rest, its diamond shown; returns the diamond's place.
    engine::Vec3 LoneDiamond(PlatformLogic& platform) {
        platform.SetPosition({-50.0f, -40.0f});
        platform.ActivateDiamond();
        return platform.diamond->transform().GetPosition();
    }
};

// Distance in x and y only, strictly below 1.5; the pickup happens in the frame that sees it.
TEST_F(DiamondLogicTest, CollectedInTheFrameThePlayerComesCloserThanOneAndAHalf) {
    struct Case {
        engine::Vec3 offset;  // player - diamond
        bool collected;
    };
    const Case cases[] = {
        {{1.49f, 0.0f, 0.0f}, true},  {{1.5f, 0.0f, 0.0f}, false}, {{-1.49f, 0.0f, 0.0f}, true},
        {{-1.5f, 0.0f, 0.0f}, false}, {{0.0f, 0.0f, 9.0f}, true},  // z is ignored
    };
    prefs.SetInt("DIAMOND", 7);
    BuildStairs();
    PlatformLogic& platform = *gm->obstacleRectanglePrefabList[0];
    int total = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset.x);
        const engine::Vec3 at = LoneDiamond(platform);
        player->transform().SetPosition(at + c.offset);
        EventJournal journal;
        driver.Frame();
        total += c.collected;
        EXPECT_EQ(platform.diamond->gameObject().activeSelf(), !c.collected);
        EXPECT_EQ(prefs.GetInt("DIAMOND"), total);
        EXPECT_EQ(journal.entries,
                  (c.collected ? std::vector<std::string>{"OnSetDiamond(" + std::to_string(total) + ")"}
                               : std::vector<std::string>{}));
        EXPECT_TRUE(platform.gameObject().activeSelf()) << "the platform stays";
        platform.diamond->gameObject().SetActive(false);
    }
}

// At the 32-bit maximum a collected diamond once wrapped the count negative (and the repair
// then set it to 0); the count holds at the maximum.
TEST_F(DiamondLogicTest, ACollectedDiamondAtTheMaximumCountKeepsTheCount) {
    prefs.SetInt("DIAMOND", std::numeric_limits<int>::max());
    BuildStairs();
    PlatformLogic& platform = *gm->obstacleRectanglePrefabList[0];
    player->transform().SetPosition(LoneDiamond(platform));
    driver.Frame();
    EXPECT_FALSE(platform.diamond->gameObject().activeSelf());
    EXPECT_EQ(prefs.GetInt("DIAMOND"), std::numeric_limits<int>::max());
    EXPECT_EQ(gm->diamond(), std::numeric_limits<int>::max());
}

TEST_F(DiamondLogicTest, WithoutAGameManagerTheDiamondIsTakenButNotCounted) {
    auto& s = scene();
    auto& playerObject = s.Create({.name = "Player"});
    playerObject.AddComponent<game::PlayerManager>();
    auto& step = s.Instantiate(core_test::StepTemplates()[0]->gameObject());
    auto& platform = *step.GetComponent<PlatformLogic>();
    ASSERT_FALSE(platform.diamond->gameObject().activeSelf()) << "hidden at creation";
    platform.ActivateDiamond();
    playerObject.transform().SetPosition(platform.diamond->transform().GetPosition());
    EventJournal journal;
    driver.Frame();
    EXPECT_FALSE(platform.diamond->gameObject().activeSelf());
    EXPECT_FALSE(prefs.HasKey("DIAMOND"));
    EXPECT_TRUE(journal.entries.empty());
}

}  // namespace
