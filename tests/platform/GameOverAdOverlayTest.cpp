// The desktop game's fifth game over: the interstitial's overlay lies over the game-over panel
// and takes the taps until it ends; the panel's continue works after it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/events/EventRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/step/core/GameManager.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/CanvasManager.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenTarget.h"
#include "tests/platform/GameFrontEnd.h"
#include "tests/platform/OffscreenFixture.h"

namespace {

using Kind = platform::sdl::InputAction::Kind;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kDt = 1.0f / 40.0f;

class GameOverAdOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        fe_ = MakeGameFrontEnd(kWidth, kHeight, true);  // the overlay counts 3 s of real time down
        ASSERT_TRUE(fe_->ok()) << fe_->error();
        fe_->preferences().SetInt("LIFE", 10);  // a continue for every game over
        game::GameManager::OnGameOverEnded.Subscribe(this, &GameOverAdOverlay::Ended);
        ASSERT_TRUE(engine::SceneManager::Current().LoadSceneNow("Game"));
        canvas = engine::FindObjectOfType<game::CanvasManager>();
        player = engine::FindObjectOfType<game::PlayerManager>();
        ASSERT_TRUE(canvas && player);
    }
    void TearDown() override {
        game::GameManager::OnGameOverEnded.Unsubscribe(this, &GameOverAdOverlay::Ended);
        fe_.reset();
        EXPECT_TRUE(engine::EventRegistry::NonEmptyEventNames().empty()) << "events still subscribed";
        engine::EventRegistry::ClearAll();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) fe_->engine().Frame(kDt);
    }
    // A press and release through the front end's own input path (the overlay sees it first).
    void Tap(engine::Vec2 pixel) {
        fe_->Apply({Kind::MouseDown, 0, pixel});
        Frames(1);
        fe_->Apply({Kind::MouseUp, 0, pixel});
        Frames(1);
    }
    // A tap on a button, and the 0.2 s of its press animation after which the press takes effect.
    void TapButton(const engine::Component& button) {
        Tap(CentreOf(button));
        Frames(8);
    }
    void TapLeftHalf() { Tap({kWidth * 0.25f, kHeight * 0.5f}); }
    engine::Vec2 CentreOf(const engine::Component& ui) const {
        return ui.GetComponent<engine::RectTransform>()->ScreenRect().center();
    }
    // Runs into the next game over: a tap, then the wall catches the idle player.
    void NextGameOver() {
        const int before = ended;
        TapLeftHalf();
        for (int frame = 0; frame < 40 * 20 && ended == before; ++frame) Frames(1);
        ASSERT_EQ(ended, before + 1);
    }
    // White "GAME OVER" pixels in the panel's title, as drawn now.
    int TitleInk() {
        fe_->DrawFrame();
        const engine::GameObject* title = engine::SceneManager::Current().activeScene()->Find("Title");
        const engine::Rect r = title->GetComponent<engine::RectTransform>()->ScreenRect();
        int n = 0;
        for (int y = static_cast<int>(kHeight - r.yMax()); y < static_cast<int>(kHeight - r.y); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                const Uint32 p = fe_->offscreen()->PixelAt(x, y);
                const Rgb c{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                            static_cast<int>(p & 0xFF)};
                n += c.DistanceTo({255, 255, 255}) <= 40;
            }
        return n;
    }

    std::unique_ptr<GameFrontEnd> fe_;
    platform::sdl::GameHooks hooks_;
    game::CanvasManager* canvas = nullptr;
    game::PlayerManager* player = nullptr;
    int ended = 0;

private:
    void Ended() { ++ended; }
};

TEST_F(GameOverAdOverlay, TheFifthGameOverShowsTheOverlayOverThePanelAndContinueWorksAfter) {
    platform::sdl::OverlayAdService& ads = fe_->ads();
    Frames(40 * 6);  // the start interstitial comes after 2 s and counts down 3 s
    ASSERT_EQ(ads.shownCount(), 1);
    ASSERT_FALSE(ads.isShowing());

    for (int gameOver = 1; gameOver <= 5; ++gameOver) {
        SCOPED_TRACE(testing::Message() << "game over " << gameOver);
        NextGameOver();
        if (gameOver < 5) {
            EXPECT_FALSE(ads.isShowing());
            Frames(50);  // the panel fades in, its buttons slide into place
            TapButton(*canvas->buttonContinueWithLife);
            ASSERT_FALSE(player->isGameOver) << "continued";
            Frames(45);  // the panel fades out
        }
    }
    ASSERT_TRUE(ads.isShowing()) << "the fifth game over's interstitial";
    EXPECT_EQ(ads.shownCount(), 2);
    EXPECT_EQ(ads.placement(), "video");

    Frames(50);  // the panel has faded in behind the overlay
    EXPECT_EQ(TitleInk(), 0) << "the overlay lies over the panel";
    const int lives = fe_->preferences().GetInt("LIFE", -1);
    TapButton(*canvas->buttonContinueWithLife);
    EXPECT_TRUE(player->isGameOver) << "the overlay took the tap";
    EXPECT_EQ(fe_->preferences().GetInt("LIFE", -1), lives);

    for (int frame = 0; frame < 40 * 4 && ads.isShowing(); ++frame) Frames(1);
    ASSERT_FALSE(ads.isShowing()) << "the 3 s countdown ended";
    EXPECT_GT(TitleInk(), 200) << "the panel shows again";
    TapButton(*canvas->buttonContinueWithLife);
    EXPECT_FALSE(player->isGameOver) << "the panel's continue works after the ad";
    EXPECT_EQ(fe_->preferences().GetInt("LIFE", -1), lives - 1);
}

}  // namespace
