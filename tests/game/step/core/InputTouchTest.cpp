/*
 * Checks how a touch becomes game events: the screen event first, then one side event chosen by
 * the tap's position against the middle of the screen. Each test feeds touches to the driver, runs
 * frames and compares the journal's entries. Fingers must be lifted and a frame run before the
 * next case, so that its tap counts as a new first touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestScene.h"
#include "engine/time/Time.h"

using core_test::CoreTest;
using core_test::EventJournal;
using Entries = std::vector<std::string>;

namespace {

// InputTouch alone, without a run controller that would take the first touch.
class InputTouchTest : public CoreTest {
protected:
    void SetUp() override { scene().Create({.name = "InputTouch"}).AddComponent<game::InputTouch>(); }
};

struct SideCase {
    int width;    // screen width, pixels
    float x;      // tap position, pixels
    const char* side;
};

TEST_F(InputTouchTest, OneTapRaisesTheScreenEventThenOneSideStrictlyLeftOfTheMiddleIsLeft) {
    // The middle is half the width with its fraction kept: at width 1081 it is 540.5, so 540.0 is
    // left and 540.5 is right. Halving in whole numbers would give 540 and turn the first of these
    // to the right.
    const SideCase cases[] = {
        {1080, 0.0f, "OnTouchLeft"},     {1080, 539.9f, "OnTouchLeft"}, {1080, 540.0f, "OnTouchRight"},
        {1080, 1079.0f, "OnTouchRight"}, {1081, 540.0f, "OnTouchLeft"}, {1081, 540.5f, "OnTouchRight"},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width) + ", x " + std::to_string(c.x));
        driver.SetScreenSize(c.width, 1920);
        EventJournal journal;
        driver.Tap({c.x, 300.0f});
        driver.Frame();
        driver.Frame();  // the finger lifts
        EXPECT_EQ(journal.entries, (Entries{"OnTouchScreen", c.side}));
    }
}

TEST_F(InputTouchTest, OnlyTheFirstTouchInItsFirstFrameCounts) {
    EventJournal journal;
    driver.TouchDown(0, {100, 100});
    driver.Frame();
    // One screen event and one side event; the total must stay at 2 until the fingers lift.
    EXPECT_EQ(journal.entries.size(), 2u);

    driver.Frames(3);  // held
    driver.TouchDown(1, {900, 100});  // a second finger while the first rests
    driver.Frame();
    driver.TouchMove(0, {120, 100});
    driver.Frame();
    EXPECT_EQ(journal.entries.size(), 2u) << "a held, moved or second finger raises nothing";

    driver.TouchUp(0);
    driver.TouchUp(1);
    driver.Frames(2);
    journal.entries.clear();
    // Finger 3 is on the right and finger 4 on the left, so the side raised shows which one was
    // used.
    driver.TouchDown(3, {900, 100});  // two fingers in the same frame: the first of the list
    driver.TouchDown(4, {100, 100});
    driver.Frame();
    EXPECT_EQ(journal.entries, (Entries{"OnTouchScreen", "OnTouchRight"}));
}

TEST_F(InputTouchTest, TapsAreHeardWhileGameTimeIsStopped) {
    engine::Time::SetTimeScale(0.0f);
    EventJournal journal;
    driver.Tap({100, 100});
    driver.Frame();
    EXPECT_EQ(journal.entries, (Entries{"OnTouchScreen", "OnTouchLeft"}));
}

}  // namespace
