// A run played on the desktop front end (player touches and a pause through its input path,
// the bot, frames of uneven length, a shown ad, a window resize) is recorded, and the headless
// runner's --replay of the recording ends in the same summary.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "app/desktop/DesktopSession.h"
#include "app/headless/runner/Runner.h"
#include "app/session/EngineHooks.h"
#include "app/session/Script.h"
#include "app/session/Summary.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "platform/common/WholeFrames.h"
#include "platform/common/FrameStep.h"
#include "tests/platform/GameFrontEnd.h"

namespace {

using Kind = platform::sdl::InputAction::Kind;
constexpr float kPeriod = 1.0f / 40.0f;

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Most frames one period; some two, some an odd length, one stall the engine clamps.
float LengthOf(long frame) {
    if (frame == 1500) return 0.6f;
    if (frame % 211 == 7) return 0.0317f;
    if (frame % 97 == 5) return 2.0f * kPeriod;
    return kPeriod;
}

TEST(ReplayRecord, ADesktopRunReplaysHeadlessToTheSameSummary) {
    const TempDir dir;
    const std::string path = dir / "run.replay";
    constexpr long kFrames = 7000;
    std::string summary;
    std::string text;
    {
        session::OpenedRun run;
        run.runSpec.bot = true;
        desktop::DesktopSession game(run);
        auto frontEnd = MakeGameFrontEnd(540, 960, true);
        ASSERT_TRUE(frontEnd->ok()) << frontEnd->error();
        const session::EngineHooks hooks(game.play());
        session::Replay start;
        start.bot = true;
        game.StartRecording(start, {}, *frontEnd);
        frontEnd->core().SetHooks(game);
        ASSERT_TRUE(engine::SceneManager::Current().LoadSceneNow("Game"));
        // The window's own step: the game stands still under each ad, as the recording says.
        platform::FrameStep step(frontEnd->engine(), frontEnd->core().stepHooks());
        for (long frame = 0; frame < kFrames; ++frame) {
            // The player between frames: taps of the mouse (the first lands on the ad the game
            // shows at its start), a pause and its resume, a resize.
            if (frame % 600 == 100) frontEnd->Apply({Kind::MouseDown, 0, {120.0f, 500.0f}});
            if (frame % 600 == 103) frontEnd->Apply({Kind::MouseUp, 0, {120.0f, 500.0f}});
            if (frame == 2000) {
                frontEnd->core().TogglePause();
                frontEnd->core().TogglePause();
            }
            if (frame == 2500) engine::Screen::SetSize(600, 960);
            ASSERT_TRUE(step.Step(LengthOf(frame)));
        }
        summary = session::SummaryJson(game.play().Counts(kFrames)) + '\n';
        text = game.recorder()->Text();
    }
    std::ofstream(path) << text;
    for (const char* recorded : {"\nlength 5 0.0500000007\n", "\nlength 7 0.0317000002\n", "\nlength 1500 0.333333343\n",
                                 "\nsize 2500 600x960\n", "\nad ", "\n81 pause\n", "\n700 down 0 120 500\n", "\n2000 pause\n",
                                 "\nbot yes\n", "\nframes 7000\n"})
        EXPECT_NE(text.find(recorded), std::string::npos) << recorded;
    EXPECT_EQ(summary.find("\"game_overs\":0"), std::string::npos) << summary;

    const std::vector<std::string> args = {"--replay", path};
    const runner::RunResult replayed = runner::RunHeadless(args);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, summary);
}

TEST(ReplayRecord, InputIsRecordedOnlyBetweenFramesAndAsTheScriptCanSayIt) {
    auto frontEnd = MakeGameFrontEnd(540, 960, false);
    ASSERT_TRUE(frontEnd->ok());
    session::ReplayRecorder recorder(session::Replay{});
    engine::Input::QueueTouchUp(3);                    // not down: the engine ignores it too
    engine::Input::QueueTouchMove(3, {1.0f, 1.0f});    // likewise
    engine::Input::QueueTouchDown(3, {1.0f, 2.0f});
    engine::Input::QueueTouchDown(3, {5.0f, 6.0f});    // down again while down
    engine::Input::SetAxis("Horizontal", -1.0f);
    engine::Input::QueueButtonDown("Jump");
    engine::Input::QueueButtonDown("Bad # name");      // not a name a script line can hold
    recorder.BeforeFrame(0);
    engine::Input::QueueTouchUp(3);                    // the script's or the bot's: played again anyway
    frontEnd->engine().Frame(kPeriod);
    recorder.AfterFrame(0);
    engine::Input::QueueTouchUp(3);
    engine::Input::QueueButtonUp("Jump");
    const session::ParsedReplay parsed = session::ParseReplay(recorder.Text(true));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.replay.input,
              "0 down 3 1 2\n0 up 3\n0 down 3 5 6\n0 axis Horizontal -1\n0 hold Jump\n1 up 3\n1 release Jump\n1 quit\n");
    EXPECT_EQ(parsed.replay.frames, 2);  // the quit stops it before frame 1
}

// The replay folder: the last run at each game over and at the end, a kept run per key press.
TEST(ReplayRecord, GameOverTheEndAndTheKeyWriteTheirFiles) {
    const TempDir dir;
    const std::string folder = dir / "replays";  // made by the first save
    const std::string lastRun = folder + "/" + desktop::DesktopSession::kLastRun;
    const char* script = "40 tap 100 900\n";  // the wall catches the idle player after this jump
    session::OpenedRun run;
    run.commands = session::ParseScript(script).commands;
    desktop::DesktopSession game(run);
    auto frontEnd = MakeGameFrontEnd(540, 960, false);
    ASSERT_TRUE(frontEnd->ok());
    const session::EngineHooks hooks(game.play());
    session::Replay start;
    start.script = script;
    game.StartRecording(start, folder, *frontEnd);
    frontEnd->core().SetHooks(game);
    ASSERT_TRUE(engine::SceneManager::Current().LoadSceneNow("Game"));
    long frame = 0;
    for (; frame < 400 && game.play().Counts(frame).gameOvers == 0; ++frame) {
        EXPECT_FALSE(std::filesystem::exists(lastRun)) << frame;
        ASSERT_TRUE(game.BeforeFrame(frame));
        frontEnd->engine().Frame(kPeriod);
        game.AfterFrame(frame);
    }
    ASSERT_LT(frame, 400);
    const session::ParsedReplay atGameOver = session::ParseReplay(ReadText(lastRun));
    ASSERT_TRUE(atGameOver.ok()) << atGameOver.error;
    EXPECT_EQ(atGameOver.replay.frames, frame);  // up to the end of the game over's frame
    EXPECT_EQ(atGameOver.replay.script, script);

    frontEnd->Apply({Kind::SaveRun});
    frontEnd->Apply({Kind::SaveRun});  // never over the first
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == desktop::DesktopSession::kLastRun) continue;
        EXPECT_EQ(name.rfind("run-", 0), 0u) << name;
        EXPECT_TRUE(session::ParseReplay(ReadText(entry.path().string())).ok()) << name;
        ++kept;
    }
    EXPECT_EQ(kept, 2);

    game.Finish();
    const std::string atEnd = ReadText(lastRun);
    EXPECT_NE(atEnd.find("\n" + std::to_string(frame) + " quit\n"), std::string::npos) << atEnd;
    const std::vector<std::string> args = {"--replay", lastRun};
    const runner::RunResult replayed = runner::RunHeadless(args);
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_NE(replayed.out.find("\"frames\":" + std::to_string(frame) + ","), std::string::npos) << replayed.out;
    EXPECT_NE(replayed.out.find("\"game_overs\":1,"), std::string::npos) << replayed.out;
}

// A window killed in the middle of saving a run leaves "<file>.tmp-<pid>"; the next start
// removes those of processes that are gone, and nothing else.
TEST(ReplayRecord, StartingARecordingRemovesTheTemporariesOfKilledWindows) {
    const TempDir dir;
    const std::string folder = dir / "replays";
    std::filesystem::create_directories(folder);
    const std::string gone = "2147483646";  // above any pid_max: no such process
    const std::string live = std::to_string(::getpid());
    const std::vector<std::string> removed = {"last-run.replay.tmp-" + gone, "run-20261231-101010.replay.tmp-" + gone};
    const std::vector<std::string> kept = {"last-run.replay.tmp-" + live, "last-run.replay.tmp-1",
                                           "notes.txt.tmp-" + gone, "last-run.replay"};
    for (const auto& name : removed) std::ofstream(folder + "/" + name) << "x";
    for (const auto& name : kept) std::ofstream(folder + "/" + name) << "x";
    session::OpenedRun run;
    desktop::DesktopSession game(run);
    auto frontEnd = MakeGameFrontEnd(540, 960, false);
    ASSERT_TRUE(frontEnd->ok());
    const session::EngineHooks hooks(game.play());
    game.StartRecording(session::Replay{}, folder, *frontEnd);
    for (const auto& name : removed) EXPECT_FALSE(std::filesystem::exists(folder + "/" + name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder + "/" + name)) << name;
}

// `stepfall --replay` plays the file as the runner does: its screen (not the window's), its
// frame lengths, its ads and input; the two traces are the same file.
TEST(ReplayRecord, TheDesktopPlaysAReplayToTheRunnersTrace) {
    const TempDir dir;
    session::Replay r;
    r.bot = true;
    r.tapFinger = desktop::DesktopSession::kScriptFinger;
    r.screenWidth = 600;
    r.screenHeight = 1000;
    r.frames = 1500;
    r.lengths = {{10, 0.05f}, {700, 0.3f}};
    r.screens = {{800, 540, 960}};
    r.adEnds = {{150, engine::ShowResult::Skipped}};
    r.input = "300 down 0 100 500\n303 up 0\n";
    r.script = "900 pause\n905 resume\n";
    const std::string replay = dir / "run.replay";
    std::ofstream(replay) << session::FormatReplay(r);

    const std::vector<std::string> args = {"--replay", replay, "--trace", dir / "runner.jsonl"};
    const runner::RunResult run = runner::RunHeadless(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string command = std::string(STEPFALL_DESKTOP_EXE) + " --replay " + replay + " --window 540x960 --screenshot " +
                                dir / "shot.png" + " --trace " + dir / "desktop.jsonl" + " > " + dir / "out.txt" + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string trace = ReadText(dir / "runner.jsonl");
    EXPECT_NE(trace.find("OnPlayerJump"), std::string::npos);
    EXPECT_EQ(ReadText(dir / "desktop.jsonl"), trace);
}

// The width and height a PNG file's header gives, or 0 x 0.
std::pair<int, int> PngSize(const std::string& path) {
    const std::string bytes = ReadText(path);
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
    const auto be32 = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

// A screenshot of a replay is its last frame as the run saw it: pixel for pixel the picture of
// the same run played in the window, and at the screen size of that frame, whatever the size
// at the start or the --window asked for, so nothing is cut off.
TEST(ReplayRecord, AScreenshotOfAReplayIsItsLastFrameAtThatFramesSize) {
    const TempDir dir;
    const auto run = [&](const std::string& arguments) {
        const std::string command = std::string(STEPFALL_DESKTOP_EXE) + " " + arguments + " > " + dir / "out.txt" + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(dir / "out.txt");
    };
    session::Replay idle;
    idle.adsReady = false;
    idle.screenWidth = 540;
    idle.screenHeight = 960;
    idle.frames = 100;
    std::ofstream(dir / "idle.replay") << session::FormatReplay(idle);
    run("--replay " + dir / "idle.replay" + " --screenshot " + dir / "replayed.png");
    run("--window 540x960 --ads off --frames 100 --screenshot " + dir / "played.png");
    EXPECT_EQ(PngSize(dir / "replayed.png"), std::make_pair(540, 960));
    EXPECT_TRUE(ReadText(dir / "replayed.png") == ReadText(dir / "played.png")) << "the replay's picture is the run's";

    session::Replay r;
    r.bot = true;
    r.tapFinger = desktop::DesktopSession::kScriptFinger;
    r.screenWidth = 540;
    r.screenHeight = 960;
    r.frames = 300;
    r.screens = {{100, 720, 400}, {200, 960, 540}, {400, 300, 300}};  // the last comes after the run
    const std::string replay = dir / "run.replay";
    std::ofstream(replay) << session::FormatReplay(r);
    for (const std::string window : {"", " --window 540x960"}) {
        SCOPED_TRACE(window);
        run("--replay " + replay + window + " --screenshot " + dir / "shot.png");
        EXPECT_EQ(PngSize(dir / "shot.png"), std::make_pair(960, 540));
    }
}

TEST(WholeFramesTest, GameTimeGoesInWholePeriodsAndKeepsUpWithRealTime) {
    struct Case {
        const char* name;
        std::vector<float> measured;
        std::vector<int> periods;
    };
    const Case cases[] = {
        {"on time, with jitter", {0.0251f, 0.0249f, 0.026f, 0.024f}, {1, 1, 1, 1}},
        {"a little slow: every other frame is two", {0.035f, 0.035f, 0.035f, 0.035f}, {1, 2, 1, 2}},
        {"a stall is one long frame, not a catch-up", {0.025f, 2.0f, 0.025f, 0.025f}, {1, 16, 1, 1}},
        {"early frames still last one period", {0.0f, 0.001f, 0.01f}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        platform::WholeFrames frames;
        for (std::size_t i = 0; i < c.measured.size(); ++i) {
            const float seconds = frames.Next(c.measured[i], 40);
            EXPECT_EQ(seconds, static_cast<float>(c.periods[i]) * kPeriod) << c.name << ", frame " << i;
        }
    }
}

}  // namespace
