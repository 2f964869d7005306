#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/desktop/WindowLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "tests/platform/OffscreenFixture.h"
#include "tests/platform/TempDir.h"

namespace {

using Kind = platform::sdl::InputAction::Kind;
using platform::sdl::InputAction;

InputAction KeyDown(platform::Key key) { return {Kind::Key, 0, {}, key, true, false}; }

// Records what the front end asked of the game.
struct RecordingHooks : platform::sdl::GameHooks {
    // Counting the calls, rather than noting that one came, lets the tests catch a pause or resume
    // passed on twice.
    int pauses = 0;
    int resumes = 0;
    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }
};

class FrontEndInput : public OffscreenFixture {
protected:
    void SetUp() override {
        Start([](engine::Scene& scene) {
            scene.Create({.name = "Main Camera", .tag = "MainCamera"}).AddComponent<engine::Camera>();
        });
        core().SetHooks(hooks);
    }
    void Frame() { engine().Frame(1.0f / 40.0f); }
    RecordingHooks hooks;
};

TEST_F(FrontEndInput, TouchesReachTheEngineAndKeyTapsLastOneFrame) {
    auto& fe = frontEnd();
    fe.Apply({Kind::MouseDown, 0, {30.0f, 40.0f}});
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(engine::Input::GetTouch(0).position.x, 30.0f);
    fe.Apply({Kind::MouseMove, 0, {35.0f, 40.0f}});
    Frame();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    fe.Apply({Kind::MouseUp, 0, {35.0f, 40.0f}});
    Frame();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    Frame();
    EXPECT_EQ(engine::Input::touchCount(), 0);

    fe.Apply(KeyDown(platform::Key::D));
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    Frame();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
}

TEST_F(FrontEndInput, PKeyPausesAndResumesThroughTheGame) {
    auto& fe = frontEnd();
    fe.core().TogglePause();
    EXPECT_TRUE(fe.paused());
    EXPECT_EQ(hooks.pauses, 1);
    fe.core().TogglePause();
    EXPECT_FALSE(fe.paused());
    EXPECT_EQ(hooks.resumes, 1);
}

TEST_F(FrontEndInput, PressWhilePausedResumesAndIsNotATouch) {
    auto& fe = frontEnd();
    fe.Apply({Kind::MouseDown, 0, {10.0f, 10.0f}});  // held when the pause comes
    Frame();
    fe.core().TogglePause();
    fe.Apply({Kind::FingerDown, 1, {60.0f, 60.0f}});
    EXPECT_FALSE(fe.paused());
    EXPECT_EQ(hooks.resumes, 1);
    fe.Apply({Kind::FingerUp, 1, {60.0f, 60.0f}});
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1) << "the held touch ended with the pause";
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    Frame();
    EXPECT_EQ(engine::Input::touchCount(), 0) << "the resuming press never became a touch";
}

TEST_F(FrontEndInput, GoingToTheBackgroundPausesAndSavesThePreferences) {
    auto& fe = frontEnd();
    const int saves = fe.preferences().SaveCount();
    fe.Apply({Kind::FocusLost});
    EXPECT_TRUE(fe.paused());
    EXPECT_EQ(hooks.pauses, 1);
    EXPECT_EQ(fe.preferences().SaveCount(), saves + 1);
    fe.Apply({Kind::Hidden});  // focus lost and then minimised: one pause
    EXPECT_EQ(hooks.pauses, 1);
    EXPECT_EQ(fe.preferences().SaveCount(), saves + 2);
    fe.core().TogglePause();
    fe.Apply({Kind::Background});  // the application itself goes to the background
    EXPECT_EQ(hooks.pauses, 2);
}

// A bot run with a frame limit once never ended after its window lost focus: paused frames
// are not counted. The bot plays on instead; the store is still saved, and P still pauses.
class FrontEndBotInput : public FrontEndInput {
protected:
    void SetUp() override {
        // Has to be set before the base setup, which starts the front end.
        playsUnfocused = true;
        FrontEndInput::SetUp();
    }
};

TEST_F(FrontEndBotInput, LosingFocusOrBeingHiddenDoesNotPauseTheBot) {
    auto& fe = frontEnd();
    const int saves = fe.preferences().SaveCount();
    fe.Apply({Kind::FocusLost});
    fe.Apply({Kind::Hidden});
    EXPECT_FALSE(fe.paused());
    EXPECT_EQ(hooks.pauses, 0);
    EXPECT_EQ(fe.preferences().SaveCount(), saves + 2);
    fe.core().TogglePause();
    EXPECT_TRUE(fe.paused());
}

// Watching a replay: the player's touches and keys never reach the game, a pause only stops
// the front end, and the engine's screen is the replay's, whatever the window's size.
class FrontEndWatchInput : public FrontEndInput {
protected:
    void SetUp() override {
        // Set ahead of the base setup for the same reason as the bot's flag.
        watchOnly = true;
        FrontEndInput::SetUp();
    }
};

TEST_F(FrontEndWatchInput, ThePlayerOnlyWatches) {
    auto& fe = frontEnd();
    engine::Screen::SetSize(600, 1000);  // as a replay sets it
    const InputAction touches[] = {{Kind::MouseDown, 0, {30.0f, 40.0f}},
                                   KeyDown(platform::Key::D),
                                   {Kind::MouseMove, 0, {35.0f, 40.0f}},
                                   {Kind::MouseUp, 0, {35.0f, 40.0f}}};
    for (const InputAction& action : touches) fe.Apply(action);
    fe.Apply({Kind::Redraw});
    Frame();
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_EQ(engine::Screen::width(), 600);
    EXPECT_EQ(fe.width(), 600);
    fe.core().TogglePause();
    EXPECT_TRUE(fe.paused());
    fe.Apply({Kind::MouseDown, 0, {30.0f, 40.0f}});  // a tap goes on
    EXPECT_FALSE(fe.paused());
    fe.Apply({Kind::Background});
    EXPECT_TRUE(fe.paused());
    EXPECT_EQ(hooks.pauses, 0);
    EXPECT_EQ(hooks.resumes, 0);
    Frame();
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

// Watching, Faster and Slower double and halve the game frames each window frame runs, within
// 1 to 16; a window frame of a chosen length runs that many game frames. A game that is played
// keeps one frame a window frame whatever is pressed.
TEST_F(FrontEndWatchInput, TheSpeedKeysChangeHowManyGameFramesAWindowFrameRuns) {
    auto& fe = frontEnd();
    const struct {
        Kind key;
        int speed;
    } steps[] = {{Kind::Faster, 2}, {Kind::Faster, 4}, {Kind::Slower, 2}, {Kind::Faster, 4}, {Kind::Faster, 8},
                 {Kind::Faster, 16}, {Kind::Faster, 16}, {Kind::Slower, 8}, {Kind::Slower, 4}, {Kind::Slower, 2},
                 {Kind::Slower, 1}, {Kind::Slower, 1}};
    platform::FrameStep run(engine(), hooks);
    for (const auto& step : steps) {
        fe.Apply({step.key});
        EXPECT_EQ(core().speed(), step.speed);
        const long before = run.framesRun();
        const float time = engine::Time::time();
        ASSERT_TRUE(run.Step(1.0f / 40.0f, nullptr, core().speed()));
        EXPECT_EQ(run.framesRun() - before, step.speed);
        EXPECT_NEAR(engine::Time::time() - time, step.speed / 40.0f, 1e-4f) << "each game frame one period long";
    }
    fe.Apply(KeyDown(platform::Key::Up));  // Up is faster too
    EXPECT_EQ(core().speed(), 2);
    platform::FrameStep last(engine(), hooks, 1);
    EXPECT_FALSE(last.Step(1.0f / 40.0f, nullptr, core().speed())) << "the run's last frame ends it";
    EXPECT_EQ(last.framesRun(), 1);
}

TEST_F(FrontEndInput, AGameThatIsPlayedKeepsOneFrameAWindowFrame) {
    auto& fe = frontEnd();
    fe.Apply({Kind::Faster});
    fe.Apply(KeyDown(platform::Key::Up));
    EXPECT_EQ(core().speed(), 1);
}

TEST_F(FrontEndInput, PausedScreenSaysSoOverTheDimmedGame) {
    auto& fe = frontEnd();
    FramesAndDraw();
    const Rgb running = PixelAt(5, 5);
    fe.core().TogglePause();
    fe.DrawFrame();
    const Rgb paused = PixelAt(5, 5);
    EXPECT_LT(paused.r + paused.g + paused.b, running.r + running.g + running.b) << "dimmed";
    int ink = 0;
    for (int x = 0; x < kWidth; ++x) ink += PixelAt(static_cast<float>(x), kHeight * 0.55f - 2).DistanceTo({255, 255, 255}) < 60;
    EXPECT_GT(ink, 5) << "'Paused' is written across the middle";
}

TEST(FrontEndPreferences, FileIsLoadedAtStartAndSavedAtTheEnd) {
    const TempDir dir;
    const std::string path = dir / "stepfall/prefs.json";
    FlatArt art;
    SilentSynth synth;
    platform::GameHooks hooks;
    // Set member by member: g++ 12 -O2 sees a designated initialiser of this struct as
    // leaving the window title uninitialised.
    platform::sdl::FrontEndDef def;
    def.offscreen = true;
    def.prefsPath = path;
    def.window.width = 64;
    def.window.height = 64;
    {
        engine::Engine engine;
        platform::sdl::FrontEnd fe(def, art, synth);
        ASSERT_TRUE(fe.ok()) << fe.error();
        engine::SceneManager::Current().Register("Nothing", [](engine::Scene&) {});
        engine::SceneManager::Current().LoadSceneNow("Nothing");
        engine::Preferences::Current().SetInt("SCORE_BEST", 12);
        std::string error;
        ASSERT_TRUE(desktop::RunOffscreen(fe, engine, hooks, 2, dir / "shot.png", error)) << error;
    }
    EXPECT_TRUE(std::filesystem::exists(path));
    {
        engine::Engine engine;
        platform::sdl::FrontEnd fe(def, art, synth);
        EXPECT_EQ(engine::Preferences::Current().GetInt("SCORE_BEST"), 12);
    }
}

}  // namespace
