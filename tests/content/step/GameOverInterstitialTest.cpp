// The "Game" scene asks the ads manager for its game-over interstitial at every game over:
// count pacing, NO_ADS and time pacing as a run of game overs shows them.
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/step/core/GameManager.h"
#include "game/step/monetisation/AdsManager.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/CanvasManager.h"

namespace content_test {
namespace {

constexpr const char* kCountKey = "numberOfPlayToShowInterstitial";
constexpr const char* kShown = "show interstitiel";

// Game overs one after the other: a tap, the wall catches the idle player (or the jump lands in
// a gap), the panel comes, a continue with a life, and again.
class GameOverInterstitialTest : public GameSceneTest {
protected:
    void SetUp() override {
        prefs.SetInt("LIFE", 1000);  // a continue for every game over
        prefs.SetInt("NUMOFLEVELPLAYED", -1);  // the rate-us popup never asks (its buttons would take the taps)
        game::GameManager::OnGameOverEnded.Subscribe(this, &GameOverInterstitialTest::Ended);
    }
    void TearDown() override {
        game::GameManager::OnGameOverEnded.Unsubscribe(this, &GameOverInterstitialTest::Ended);
        GameSceneTest::TearDown();
    }

    void Load() {
        LoadGame();
        ads = game::AdsManager::instance();
        ASSERT_NE(ads, nullptr);
        canvas = Find<game::CanvasManager>();
        player = Find<game::PlayerManager>();
    }
    // Runs into the next game over, up to the frame in which its panel comes (OnGameOverEnded).
    void NextGameOver() {
        const int before = ended;
        driver.Tap({static_cast<float>(engine::Screen::width()) * 0.25f, static_cast<float>(engine::Screen::height()) * 0.5f});
        for (int frame = 0; frame < 40 * 20 && ended == before; ++frame) driver.Frame(kDt);
        ASSERT_EQ(ended, before + 1) << "no game over within 20 s";
    }
    // Presses the panel's continue with a life and lets the player stand again.
    void ContinueWithLife() {
        engine::Button& button = *canvas->buttonContinueWithLife;
        ASSERT_TRUE(button.IsInteractable());
        button.OnPointerClick();  // the press animation forwards it 0.2 s later
        driver.Seconds(0.2f, kDt);
        ASSERT_FALSE(player->isGameOver);
        driver.Frames(2, kDt);
    }
    int Shown() const {
        int n = 0;
        for (const auto& line : log.lines) n += line.text == kShown;
        return n;
    }

    int ended = 0;
    game::AdsManager* ads = nullptr;
    game::CanvasManager* canvas = nullptr;
    game::PlayerManager* player = nullptr;

private:
    void Ended() { ++ended; }
};

// With the defaults: the start interstitial, then one at every fifth game over; the stored
// count goes 1, 2, 3, 4, 0 and round again. Continues count like every game over.
TEST_F(GameOverInterstitialTest, EveryFifthGameOverShowsAnInterstitial) {
    Load();
    driver.Seconds(3.0f, kDt);
    ASSERT_EQ(Shown(), 1) << "the start interstitial";
    EXPECT_FALSE(prefs.HasKey(kCountKey));
    std::vector<int> counts;
    std::vector<int> shownAfter;
    for (int gameOver = 1; gameOver <= 10; ++gameOver) {
        NextGameOver();
        counts.push_back(prefs.GetInt(kCountKey, -1));
        shownAfter.push_back(Shown());
        ContinueWithLife();
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(shownAfter, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 2, 3}));
    EXPECT_EQ(ended, 10) << "one ask per game over";
}

// NO_ADS: no interstitial at all, and the stored count stays what it was.
TEST_F(GameOverInterstitialTest, NoAdsLeavesTheCountAlone) {
    prefs.SetInt(kCountKey, 2);
    Load();
    ads->NO_ADS = true;
    for (int gameOver = 0; gameOver < 6; ++gameOver) {
        NextGameOver();
        ContinueWithLife();
    }
    EXPECT_EQ(prefs.GetInt(kCountKey, -1), 2);
    EXPECT_EQ(Shown(), 0);
}

// Time pacing: a game over shows an interstitial only when more than 2 minutes of real time have
// passed since the ads manager was made or since the last one. Five minutes of game overs.
TEST_F(GameOverInterstitialTest, TimePacingShowsAtMostOneEveryTwoMinutes) {
    Load();
    ads->basedTimeInterstitialAtGameOver = true;
    driver.Seconds(3.0f, kDt);
    ASSERT_EQ(Shown(), 1) << "the start interstitial";
    std::vector<double> shownAt{0.0};  // the ads manager's creation: the reference
    while (engine::Time::realtimeSinceStartup() < 300.0) {
        const int before = Shown();
        NextGameOver();
        if (Shown() > before) shownAt.push_back(engine::Time::realtimeSinceStartup());
        ContinueWithLife();
    }
    ASSERT_EQ(shownAt.size(), 3u) << "one after 2 minutes, one after 4";
    for (std::size_t i = 1; i < shownAt.size(); ++i) {
        EXPECT_GT(shownAt[i] - shownAt[i - 1], 120.0) << "interstitial " << i;
        EXPECT_LT(shownAt[i] - shownAt[i - 1], 130.0) << "at the first game over after the 2 minutes";
    }
    EXPECT_FALSE(prefs.HasKey(kCountKey)) << "no count kept while pacing by time";
}

}  // namespace
}  // namespace content_test
