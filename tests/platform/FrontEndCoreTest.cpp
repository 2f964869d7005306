// The front-end core's input rules, without a device: what every front end's touches and keys
// become in the engine.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "platform/common/FrontEndCore.h"

namespace {

using platform::FrontEndCore;
using platform::Key;

// What the core told the game.
struct CountingHooks : platform::GameHooks {
    int pauses = 0;
    int resumes = 0;
    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }
};

class FrontEndCoreTest : public ::testing::Test {
protected:
    void Make(platform::FrontEndCoreDef def = {}) {
        core_.reset();
        core_ = std::make_unique<FrontEndCore>(def, platform::FrontEndBackends{prefs_});
        core_->SetScreenSize(540, 960);
        core_->SetHooks(hooks);
    }
    void SetUp() override { Make(); }
    void TearDown() override { core_.reset(); }
    FrontEndCore& core() { return *core_; }
    void Frame() { engine_.Frame(1.0f / 40.0f); }
    // The touch with that number in this frame, or null.
    static const engine::Touch* TouchOf(int finger) {
        for (const engine::Touch& t : engine::Input::touches())
            if (t.fingerId == finger) return &t;
        return nullptr;
    }

    engine::Engine engine_;
    engine::Preferences prefs_{""};
    CountingHooks hooks;
    std::unique_ptr<FrontEndCore> core_;
};

TEST_F(FrontEndCoreTest, FingersTakeTheLowestFreeNumberFromOne) {
    core().FingerDown(501, {10.0f, 10.0f});
    core().FingerDown(502, {20.0f, 20.0f});
    core().FingerDown(501, {30.0f, 30.0f});  // a repeated start
    core().FingerUp(999, {1.0f, 1.0f});      // never went down
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 2);
    ASSERT_TRUE(TouchOf(1) && TouchOf(2));
    EXPECT_EQ(TouchOf(1)->position.x, 10.0f);
    core().FingerMove(502, {25.0f, 20.0f});
    core().FingerUp(501, {10.0f, 10.0f});
    Frame();
    EXPECT_EQ(TouchOf(2)->phase, engine::TouchPhase::Moved);
    EXPECT_EQ(TouchOf(1)->phase, engine::TouchPhase::Ended);
    core().FingerDown(503, {40.0f, 40.0f});  // takes the freed 1
    Frame();
    ASSERT_TRUE(TouchOf(1));
    EXPECT_EQ(TouchOf(1)->position.x, 40.0f);
    for (int id = 0; id < 12; ++id) core().FingerDown(600 + id, {1.0f, 1.0f});
    Frame();
    EXPECT_EQ(engine::Input::touchCount(), FrontEndCore::kMaxFingers) << "fingers beyond ten are ignored";
}

TEST_F(FrontEndCoreTest, TheMouseIsTouchZeroOnlyWhileItsButtonIsDown) {
    core().MouseMove({5.0f, 5.0f});
    core().MouseUp({5.0f, 5.0f});
    Frame();
    EXPECT_EQ(engine::Input::touchCount(), 0) << "no drag or release without the button";
    core().MouseDown({7.0f, 8.0f});
    Frame();
    ASSERT_TRUE(TouchOf(FrontEndCore::kMouseFinger));
    EXPECT_EQ(TouchOf(FrontEndCore::kMouseFinger)->phase, engine::TouchPhase::Began);
}

TEST_F(FrontEndCoreTest, KeysTapTheQuartersAtHalfHeightAndPause) {
    struct Case {
        Key key;
        bool escapePauses;
        float tapX;  // 0: no tap
        bool pauses;
    };
    const Case cases[] = {
        {Key::Left, true, 135.0f, false}, {Key::A, true, 135.0f, false},   {Key::Right, true, 405.0f, false},
        {Key::D, true, 405.0f, false},    {Key::P, false, 0.0f, true},     {Key::Escape, true, 0.0f, true},
        {Key::Escape, false, 0.0f, false}, {Key::Space, true, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        Make({.escapePauses = c.escapePauses});
        Frame();
        core().Key(c.key, true, true);  // a repeat is no press
        core().Key(c.key, true, false);
        Frame();
        EXPECT_EQ(core().paused(), c.pauses);
        const engine::Touch* tap = TouchOf(FrontEndCore::kKeyFinger);
        ASSERT_EQ(tap != nullptr, c.tapX > 0.0f);
        if (!tap) continue;
        EXPECT_EQ(tap->position.x, c.tapX);
        EXPECT_EQ(tap->position.y, 480.0f);
        EXPECT_EQ(tap->phase, engine::TouchPhase::Began);
        core().Key(c.key, false, false);
        Frame();
        EXPECT_EQ(TouchOf(FrontEndCore::kKeyFinger)->phase, engine::TouchPhase::Ended) << "a tap lasts one frame";
    }
}

// A page that comes back from hidden shows "Paused" until a tap or P, as the window does after
// it lost the focus; the tap that resumes is not a touch of the game.
TEST_F(FrontEndCoreTest, APageBackFromHiddenStaysPausedUntilATapOrP) {
    const int saves = prefs_.SaveCount();
    core().PageHidden(true);
    EXPECT_TRUE(core().paused());
    EXPECT_EQ(prefs_.SaveCount(), saves + 1);
    core().PageHidden(false);
    EXPECT_TRUE(core().paused()) << "shown again, still paused";
    EXPECT_TRUE(core().redrawPending()) << "the pause screen is drawn";
    EXPECT_EQ(hooks.resumes, 0);
    core().FingerDown(7, {100.0f, 100.0f});
    EXPECT_FALSE(core().paused());
    EXPECT_EQ(hooks.resumes, 1);
    Frame();
    EXPECT_EQ(engine::Input::touchCount(), 0) << "the resuming tap is not the game's";

    core().PageHidden(true);
    core().PageHidden(false);
    core().Key(Key::P, true, false);
    EXPECT_FALSE(core().paused()) << "P goes on too";
}

// While an ad covers the screen the game is paused; the pause comes after the frame the ad
// began in and ends after the frame it ended in, and a pause of the player's in between does
// not end it early.
TEST_F(FrontEndCoreTest, TheGameIsPausedWhileAnAdCoversTheScreen) {
    platform::GameHooks& step = core().stepHooks();
    int results = 0;
    core().ads().Show("video", [&](engine::ShowResult) { ++results; });
    EXPECT_EQ(hooks.pauses, 0) << "not inside the frame";
    step.AfterFrame(0);
    EXPECT_EQ(hooks.pauses, 1);
    EXPECT_FALSE(core().paused()) << "frames still run: the ad counts down";
    core().TogglePause();
    core().TogglePause();
    EXPECT_EQ(hooks.pauses, 1);
    EXPECT_EQ(hooks.resumes, 0) << "the player's resume leaves the game paused under the ad";
    step.AfterFrame(1);
    core().ads().RequestSkip();
    core().ads().Tick(0.025f);  // the ad ends inside frame 2
    EXPECT_EQ(results, 1);
    EXPECT_EQ(hooks.resumes, 0);
    step.AfterFrame(2);
    EXPECT_EQ(hooks.resumes, 1);
    EXPECT_EQ(hooks.pauses, 1);
}

}  // namespace
