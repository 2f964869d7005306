/*
 * Drives the run controller through a small test scene: Build() makes the objects, taps or direct
 * calls start and end a run, and driver.Frame() lets the engine react. Results are read from three
 * places: the EventJournal for raised events and their order, prefs for stored values, and the
 * platform, time and audio state for side effects. A journal records only from its creation on, so
 * its place in a test decides which events are compared. Stored scores are set before Build(),
 * because the controller reads them when the scene is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestScene.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"

using core_test::CoreTest;
using core_test::EventJournal;
using engine::Application;
using Entries = std::vector<std::string>;

namespace {

class GameManagerTest : public CoreTest {
protected:
    // A tap on the left half, and the frame in which the finger lifts.
    void TapLeft() {
        // The point lies left of the middle, so the side event is OnTouchLeft. Without the second
        // frame the finger would still be down when the next tap begins.
        driver.Tap({100, 100});
        driver.Frame();
        driver.Frame();
    }
};

TEST_F(GameManagerTest, CreationTurnsVSyncOffAndCapsTheFrameRate) {
    // Both values must differ from the expected ones beforehand, or the checks after Build() would
    // pass without the controller doing anything.
    ASSERT_NE(Application::vSyncCount(), 0);
    ASSERT_NE(Application::targetFrameRate(), 40);
    Build();
    EXPECT_EQ(Application::vSyncCount(), 0);
    EXPECT_EQ(Application::targetFrameRate(), 40);
    EXPECT_EQ(game::GameManager::FrameRate, 40);
}

TEST_F(GameManagerTest, StartRoutineSetsTheFrameRateAgainAndCollectsGarbageInTheFirstFrame) {
    Build();
    // Overwrites the 40 set at creation, so that finding 40 after the frame proves it was set a
    // second time.
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::garbageCollections(), 0) << "nothing before the first frame";
    driver.Frame();
    EXPECT_EQ(Application::garbageCollections(), 1);
    EXPECT_EQ(Application::targetFrameRate(), 40);
    driver.Frames(3);
    EXPECT_EQ(Application::garbageCollections(), 1) << "once per scene";
}

TEST_F(GameManagerTest, FirstTouchStartsTheRunOnceBeforeTheSameTouchsSideEvent) {
    auto built = Build();
    // Added before the journal exists, so no OnSetPoint(5) appears in the entries below.
    built.gameManager->AddPoint(5);  // points left over from before the start are reset
    EventJournal journal;
    TapLeft();
    // The start and the point reset are recorded ahead of the touch that caused them, so a side
    // handler already finds a started run with zero points.
    EXPECT_EQ(journal.entries, (Entries{"OnGameStart", "OnSetPoint(0)", "OnTouchScreen", "OnTouchLeft"}));
    EXPECT_EQ(built.gameManager->GetPoint(), 0);

    journal.entries.clear();
    // Further taps give side events only; the start is used up by the first one.
    for (int i = 0; i < 3; ++i) TapLeft();
    EXPECT_EQ(journal.Count("OnGameStart"), 0);
    EXPECT_EQ(journal.Count("OnSetPoint(0)"), 0);
    EXPECT_EQ(journal.Count("OnTouchLeft"), 3);
}

TEST_F(GameManagerTest, DeactivatedControllerStartsNothingAndEachReactivationRearmsTheStart) {
    auto built = Build();
    EventJournal journal;
    auto& controller = built.gameManager->gameObject();

    controller.SetActive(false);
    TapLeft();
    EXPECT_EQ(journal.Count("OnGameStart"), 0);
    EXPECT_EQ(journal.Count("OnTouchLeft"), 1) << "the touch itself was seen";

    controller.SetActive(true);
    TapLeft();
    EXPECT_EQ(journal.Count("OnGameStart"), 1);

    // After a run has started, a deactivation and reactivation subscribes the handler again.
    controller.SetActive(false);
    controller.SetActive(true);
    // Two taps raise the total from 1 to 2, not 3: the first uses the renewed subscription and the
    // second finds none.
    TapLeft();
    TapLeft();
    EXPECT_EQ(journal.Count("OnGameStart"), 2);
    EXPECT_EQ(journal.Count("OnSetPoint(0)"), 2);
}

TEST_F(GameManagerTest, GameOverPhasesRaiseInOrderAndStoreTheResultAfterTheEndedHandlers) {
    // The old score of 3 differs from the run's 4, which lets the checks below tell whether a
    // handler ran before or after the store.
    prefs.SetInt("SCORE", 3);
    auto built = Build();
    auto& gm = *built.gameManager;
    EventJournal journal;
    // Called directly in place of a first touch; it also resets the points, so the run ends with
    // exactly 4.
    gm.OnStart();
    gm.AddPoint(4);
    journal.entries.clear();

    gm.GameOverStart();
    EXPECT_EQ(journal.entries, (Entries{"OnGameOverStarted"}));
    EXPECT_EQ(prefs.GetInt("SCORE"), 3) << "the first phase stores nothing";
    gm.GameOverEnd();
    EXPECT_EQ(journal.entries, (Entries{"OnGameOverStarted", "OnGameOverEnded"}));
    EXPECT_EQ(journal.scoreAtGameOverEnded, 3) << "handlers run before the result is stored";
    EXPECT_EQ(prefs.GetInt("SCORE"), 4);
    EXPECT_EQ(prefs.SaveCount(), 0) << "storing the result does not flush";
}

// The screen is asked to stay awake from a run's start to its game over.
TEST_F(GameManagerTest, TheScreenStaysAwakeFromTheStartToTheGameOver) {
    auto built = Build();
    EXPECT_FALSE(Application::keepScreenOn()) << "before the first touch";
    TapLeft();
    EXPECT_TRUE(Application::keepScreenOn()) << "the run started";
    // The first phase alone releases the screen; GameOverEnd is not needed for it.
    built.gameManager->GameOverStart();
    EXPECT_FALSE(Application::keepScreenOn()) << "game over";
}

TEST_F(GameManagerTest, ContinuedAndLostRunsCompareWithTheBestReadAtSceneStart) {
    prefs.SetInt("SCORE", 3);
    prefs.SetInt("SCORE_BEST", 5);
    auto built = Build();
    auto& gm = *built.gameManager;
    EventJournal journal;
    gm.OnStart();

    // 4 stays below the best of 5, so only SCORE changes.
    gm.AddPoint(4);
    gm.GameOverStart();
    gm.GameOverEnd();
    EXPECT_EQ(prefs.GetInt("SCORE"), 4);
    EXPECT_EQ(prefs.GetInt("SCORE_BEST"), 5);
    EXPECT_FALSE(gm.SCORE->GetLastIsBest());

    // No OnStart comes between, so the points carry on from 4 to 6, which beats the 5 read at
    // creation.
    gm.AddPoint(2);  // continued, then lost again
    gm.GameOverStart();
    gm.GameOverEnd();
    EXPECT_EQ(prefs.GetInt("SCORE"), 6) << "the higher total supersedes the first store";
    EXPECT_EQ(prefs.GetInt("SCORE_BEST"), 6);
    EXPECT_TRUE(gm.SCORE->GetLastIsBest());

    // Lost once more without scoring: still compared with 5, not with the 6 just stored.
    gm.GameOverStart();
    gm.GameOverEnd();
    EXPECT_TRUE(gm.SCORE->GetLastIsBest());
    // The getters keep the values read when the scene was built, 5 and 3, although the store now
    // holds 6 for both.
    EXPECT_EQ(gm.GestBestScore(), 5);
    EXPECT_EQ(gm.GestLastScore(), 3);
    EXPECT_EQ(journal.Count("OnGameOverStarted"), 3);
    EXPECT_EQ(journal.Count("OnGameOverEnded"), 3);
}

TEST_F(GameManagerTest, FirstRunWithoutHandlersStoresZeroAndNoBest) {
    auto built = Build({.inputTouch = false});
    auto& gm = *built.gameManager;
    gm.OnStart();
    gm.GameOverStart();
    gm.GameOverEnd();
    EXPECT_TRUE(prefs.HasKey("SCORE"));
    // The default of -1 tells a stored 0 from a missing key. No best is written because 0 is not
    // above the initial 0.
    EXPECT_EQ(prefs.GetInt("SCORE", -1), 0);
    EXPECT_FALSE(prefs.HasKey("SCORE_BEST"));
    EXPECT_FALSE(gm.SCORE->GetLastIsBest());
}

TEST_F(GameManagerTest, QuitFlushesTheStore) {
    auto built = Build();
    built.gameManager->AddLife(1);  // a pending write
    ASSERT_EQ(prefs.SaveCount(), 0);
    driver.engine().Quit();
    EXPECT_EQ(prefs.SaveCount(), 1);
}

TEST_F(GameManagerTest, PauseAndResumeDriveTimeFramePacingAndBothSources) {
    auto built = Build({.soundManager = true});
    driver.Frame();  // the music starts
    // Neither source is playing before the pause; resume starts both all the same.
    built.music->Stop();
    built.fx->clip = &jumpFX;
    // Drops the calls made when the music started, so the counts below cover only the pause and
    // the resume.
    audio.Clear();

    built.gameManager->Pause();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Calls(engine::AudioCall::Kind::Pause, built.music).size(), 1u);
    EXPECT_EQ(Calls(engine::AudioCall::Kind::Pause, built.fx).size(), 1u);

    // A rate other than 40 shows that Resume sets it again.
    Application::SetTargetFrameRate(60);
    // The first frame has already collected once, so the resume is measured against this count and
    // not against zero.
    const int collections = Application::garbageCollections();
    built.gameManager->Resume();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Application::targetFrameRate(), 40);
    EXPECT_EQ(Application::garbageCollections(), collections + 1);
    EXPECT_TRUE(built.music->isPlaying());
    EXPECT_TRUE(built.fx->isPlaying());
    ASSERT_EQ(Calls(engine::AudioCall::Kind::Play, built.music).size(), 1u);
    EXPECT_EQ(Calls(engine::AudioCall::Kind::Play, built.music)[0].clip, &musicGame);
    EXPECT_EQ(Calls(engine::AudioCall::Kind::Play, built.fx).size(), 1u);
}

TEST_F(GameManagerTest, PauseAndResumeTolerateASceneWithoutSoundManager) {
    auto built = Build();
    driver.Frame();
    Application::SetTargetFrameRate(60);
    const int collections = Application::garbageCollections();
    built.gameManager->Pause();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Application::targetFrameRate(), 60) << "pause leaves the frame pacing alone";
    built.gameManager->Resume();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Application::targetFrameRate(), 40);
    EXPECT_EQ(Application::garbageCollections(), collections + 1);
    EXPECT_TRUE(audio.calls.empty());
}

}  // namespace
