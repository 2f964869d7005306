// The step game in the desktop's front end, stepped through the window's own frame step: the
// keys' taps on the game-over panel, and the game under a video ad.
#include <gtest/gtest.h>

#include <memory>

#include "app/desktop/DesktopSession.h"
#include "engine/events/EventRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/step/core/SoundManager.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/CanvasManager.h"
#include "platform/common/FrameStep.h"
#include "tests/platform/GameFrontEnd.h"

namespace {

using Kind = platform::sdl::InputAction::Kind;
using platform::sdl::InputAction;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class GameInTheWindow : public ::testing::Test {
protected:
    void Start(bool ads) {
        fe_ = MakeGameFrontEnd(kWidth, kHeight, ads);
        ASSERT_TRUE(fe_->ok()) << fe_->error();
        fe_->preferences().SetInt("LIFE", 4);
        fe_->preferences().SetInt("DIAMOND", 500);  // enough for a continue
        fe_->core().SetHooks(session_);
        step_ = std::make_unique<platform::FrameStep>(fe_->engine(), fe_->core().stepHooks());
        ASSERT_TRUE(engine::SceneManager::Current().LoadSceneNow("Game"));
        canvas = engine::FindObjectOfType<game::CanvasManager>();
        player = engine::FindObjectOfType<game::PlayerManager>();
        sound = engine::FindObjectOfType<game::SoundManager>();
        ASSERT_TRUE(canvas && player && sound);
    }
    void TearDown() override {
        step_.reset();
        fe_.reset();
        EXPECT_TRUE(engine::EventRegistry::NonEmptyEventNames().empty()) << "events still subscribed";
        engine::EventRegistry::ClearAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(step_->Step(1.0f / 40.0f));
    }
    // A mouse click on the left half: the run's first jump.
    void ClickLeftHalf() {
        fe_->Apply({Kind::MouseDown, 0, {kWidth * 0.25f, kHeight * 0.62f}});
        Frames(1);
        fe_->Apply({Kind::MouseUp, 0, {kWidth * 0.25f, kHeight * 0.62f}});
        Frames(1);
    }
    int Pref(const char* key) { return fe_->preferences().GetInt(key, -1); }

    session::OpenedRun run_;
    desktop::DesktopSession session_{run_};
    std::unique_ptr<GameFrontEnd> fe_;
    std::unique_ptr<platform::FrameStep> step_;
    game::CanvasManager* canvas = nullptr;
    game::PlayerManager* player = nullptr;
    game::SoundManager* sound = nullptr;
};

// Left/A and Right/D tap the quarters at half height, where the panel's continue buttons
// stand: a key's tap is the game's touch input only and never spends a life or diamonds.
TEST_F(GameInTheWindow, KeysLeaveTheGameOverPanelAsItWas) {
    Start(false);
    ClickLeftHalf();
    for (int frame = 0; frame < 40 * 20 && !player->isGameOver; ++frame) Frames(1);
    ASSERT_TRUE(player->isGameOver) << "the wall caught the idle player";
    Frames(60);  // the panel fades in, its buttons slide into place
    ASSERT_TRUE(canvas->buttonContinueWithLife->IsInteractable());
    ASSERT_TRUE(canvas->buttonContinueWithDiamond->IsInteractable());
    const int lives = Pref("LIFE"), diamonds = Pref("DIAMOND");
    for (const platform::Key key : {platform::Key::Left, platform::Key::A, platform::Key::Right, platform::Key::D}) {
        SCOPED_TRACE(static_cast<int>(key));
        fe_->Apply({Kind::Key, 0, {}, key, true, false});
        Frames(1);
        fe_->Apply({Kind::Key, 0, {}, key, false, false});
        Frames(20);  // past a button's 0.2 s press animation
        EXPECT_EQ(Pref("LIFE"), lives);
        EXPECT_EQ(Pref("DIAMOND"), diamonds);
        EXPECT_TRUE(player->isGameOver);
        EXPECT_TRUE(canvas->canvasGroupGameOver->gameObject().activeInHierarchy()) << "the panel stays";
    }
}

// The start interstitial comes 2 s into the scene: a run begun before it stands still under it
// (no game time passes, the music waits) and goes on once it ends.
TEST_F(GameInTheWindow, AnAdPausesTheGameUntilItEnds) {
    Start(true);
    Frames(58);  // the run begins 1.5 s in: left standing, the wall catches the player 0.9 s later
    ClickLeftHalf();
    platform::OverlayAdService& ads = fe_->ads();
    for (int frame = 0; frame < 40 * 3 && !ads.isShowing(); ++frame) Frames(1);
    ASSERT_TRUE(ads.isShowing()) << "the start interstitial";
    Frames(1);
    const auto time = engine::Time::time();
    Frames(40 * 2);
    ASSERT_TRUE(ads.isShowing());
    EXPECT_EQ(engine::Time::time(), time) << "no game time under the ad";
    EXPECT_TRUE(sound->music->isPaused()) << "the music waits";
    EXPECT_FALSE(player->isGameOver) << "the run is not lost under the ad";
    for (int frame = 0; frame < 40 * 2 && ads.isShowing(); ++frame) Frames(1);
    ASSERT_FALSE(ads.isShowing()) << "the 3 s countdown ended";
    Frames(2);
    EXPECT_GT(engine::Time::time(), time) << "the game goes on";
    EXPECT_FALSE(sound->music->isPaused());
}

}  // namespace
