// The run description: one parser for the runner's and the desktop's command lines and the
// page's query, and OpenRun, which reads a run's inputs and registers its game.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../platform/TempDir.h"
#include "RunnerTestSupport.h"
#include "app/session/OpenRun.h"
#include "app/session/RunFlags.h"
#include "app/session/RunSpec.h"

using session::ParseRunSpec;
using Args = std::vector<std::string>;

namespace {

// Feeds argument lists through one parser with three different flag tables and checks what comes
// out: a run description, an error for the two programs, or a list of warnings for the page. The
// first tests stop after parsing, so they can name files and scenes that need not exist. The
// fixture tests go one step further and pass the parsed description to OpenRun with the same flag
// table, because files, replays and scene names are looked at only there. The last tests send
// whole command lines through RunHeadless and look at its exit code and its two output texts.
session::ParsedRunSpec Runner(const Args& args) { return ParseRunSpec(args, session::RunnerFlags()); }
session::ParsedRunSpec Desktop(const Args& args) { return ParseRunSpec(args, session::DesktopFlags()); }
// A query reaches the parser already in flag form: ?seed=42 is written here as "--seed=42".
session::ParsedRunSpec Page(const Args& args) { return ParseRunSpec(args, session::PageFlags()); }

TEST(RunSpec, DefaultsAreThoseOfEachCommandLine) {
    const auto parsed = Runner({});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const session::RunSpec& o = parsed.runSpec;
    EXPECT_EQ(o.game, content::GameId::Step);
    EXPECT_EQ(o.scene, "Game");
    EXPECT_EQ(o.frames, 2400);
    // The default step is 0.025 s, so the default 2400 frames make 60 s of game time.
    EXPECT_FLOAT_EQ(o.dt, 1.0f / 40.0f);
    EXPECT_EQ(o.seed, 1u);
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 1920);
    EXPECT_TRUE(o.prefsPath.empty());
    EXPECT_FALSE(o.dev);
    EXPECT_TRUE(o.adsReady);
    EXPECT_EQ(o.adResult, engine::ShowResult::Finished);
    EXPECT_TRUE(o.scriptPath.empty());
    EXPECT_FALSE(o.bot);
    EXPECT_EQ(o.botMiss, 0.0f);
    EXPECT_TRUE(o.tracePath.empty());
    EXPECT_TRUE(o.dumpFrames.empty());

    // The window defaults to half the runner's width and height, which keeps the same 9:16 shape.
    // The frame count of -1 lies outside what --frames accepts here (1 and up), so it cannot be
    // mistaken for a count somebody gave.
    const session::RunSpec d = Desktop({}).runSpec;
    EXPECT_EQ(d.screenWidth, 540);
    EXPECT_EQ(d.screenHeight, 960);
    EXPECT_FALSE(d.fullscreen);
    EXPECT_TRUE(d.adsReady);
    EXPECT_EQ(d.frames, -1);
    EXPECT_EQ(d.seed, 1u);
    EXPECT_EQ(d.scene, "Game");

    // Without --scene each game starts at the first scene of its build list.
    EXPECT_EQ(Runner({"--game", "bouncer"}).runSpec.scene, "Title");
    EXPECT_EQ(Desktop({"--game=bouncer"}).runSpec.scene, "Title");
    EXPECT_EQ(Page({"--game=bouncer"}).runSpec.scene, "Title");
    // --scene stands before --game on purpose: choosing the game afterwards must not put "Title"
    // over a scene that was already given.
    EXPECT_EQ(Runner({"--scene", "Dusk", "--game", "bouncer"}).runSpec.scene, "Dusk");
}

TEST(RunSpec, EveryRunnerFlagSetsItsValue) {
    // The seed is 2^64 - 1, the largest 64-bit unsigned value, so it would be lost if it passed
    // through a signed integer or a double on the way. Values are given both as a separate word
    // and after '=', and --dump-at comes three times because it collects frames where other flags
    // hold one value.
    const auto parsed = Runner({"--scene", "Menu", "--frames", "10", "--dt", "1/60", "--seed", "18446744073709551615",
                                "--screen", "720x1280", "--prefs", "p.json", "--dev", "--ad-ready", "no",
                                "--ad-result=skipped", "--script", "s.txt", "--bot", "--bot-miss", "0.25", "--trace",
                                "t.jsonl", "--dump-at", "9", "--dump-at", "3", "--dump-at=9", "--game", "bouncer"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const session::RunSpec& o = parsed.runSpec;
    EXPECT_EQ(o.game, content::GameId::Bouncer);
    EXPECT_EQ(o.scene, "Menu");
    EXPECT_EQ(o.frames, 10);
    EXPECT_FLOAT_EQ(o.dt, 1.0f / 60.0f);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    EXPECT_EQ(o.prefsPath, "p.json");
    EXPECT_TRUE(o.dev);
    EXPECT_FALSE(o.adsReady);
    EXPECT_EQ(o.adResult, engine::ShowResult::Skipped);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_TRUE(o.bot);
    EXPECT_FLOAT_EQ(o.botMiss, 0.25f);
    EXPECT_EQ(o.tracePath, "t.jsonl");
    EXPECT_EQ(o.dumpFrames, (std::vector<int>{3, 9}));  // sorted, each frame once
    // 0.5 is exact in binary, so plain equality works here; 1/60 above is not, hence the float
    // comparison.
    EXPECT_EQ(Runner({"--dt", "0.5"}).runSpec.dt, 0.5f);
    EXPECT_EQ(Runner({"--ad-result", "failed"}).runSpec.adResult, engine::ShowResult::Failed);
}

TEST(RunSpec, EveryDesktopFlagSetsItsValue) {
    const auto p = Desktop({"--window", "720x1280", "--fullscreen", "--prefs", "/tmp/p.json", "--ads", "off",
                            "--screenshot=/tmp/s.png", "--frames", "90", "--script", "s.txt", "--seed", "7", "--trace",
                            "t.jsonl", "--bot", "--mute", "--unpaced"});
    ASSERT_TRUE(p.ok()) << p.error;
    const session::RunSpec& o = p.runSpec;
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    // Tells a size that was given from the default one, which the numbers alone cannot do when
    // somebody passes --window 540x960.
    EXPECT_TRUE(o.screenGiven);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.prefsPath, "/tmp/p.json");
    EXPECT_FALSE(o.adsReady);
    EXPECT_EQ(o.screenshotPath, "/tmp/s.png");
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.tracePath, "t.jsonl");
    EXPECT_TRUE(o.bot);
    EXPECT_FALSE(o.audio);
    EXPECT_TRUE(o.unpaced);
    // The speed stays at its default in this case because --speed is refused without --replay; the
    // loop below therefore gives both.
    EXPECT_EQ(o.speed, 1);
    // 1 and 16 are the two ends of the range. 7 shows that the desktop takes whole numbers in
    // between, while the page accepts only 1, 2, 4 and 8.
    for (const int speed : {1, 7, 16}) {
        const auto r = Desktop({"--replay", "run.replay", "--speed", std::to_string(speed)});
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.runSpec.speed, speed);
    }
}

// Each program keeps its own words and ranges; the messages are whole lines, as printed.
TEST(RunSpec, BadCommandLinesAreRefusedWithTheProgramsMessage) {
    struct Case {
        bool desktop;
        Args args;
        const char* message;
    };
    // The same mistake can read differently in the two programs: an empty --game is "not step or
    // bouncer" for the runner but "needs a value" for the desktop. Likewise --frames 0 is refused
    // only by the desktop, whose range starts at 1. Where several flags clash with --replay, as
    // --seed and --bot do, a single one is named. Speed 17 is one past the top of its range.
    const Case cases[] = {
        {false, {"--fast"}, "stepfall-headless: unknown flag '--fast' (see --help)"},
        {false, {"frames"}, "stepfall-headless: unexpected argument 'frames' (see --help)"},
        {false, {"--frames"}, "stepfall-headless: --frames needs a value"},
        {false, {"--frames", "-1"}, "stepfall-headless: --frames: '-1' is not a whole number of frames >= 0"},
        {false, {"--dt", "1e300"}, "stepfall-headless: --dt: '1e300' is not a number of seconds > 0 (such as 0.025 or 1/40)"},
        {false, {"--screen", "0x10"}, "stepfall-headless: --screen: '0x10' is not WIDTHxHEIGHT in pixels (such as 1080x1920)"},
        {false, {"--game", ""}, "stepfall-headless: --game: '' is not step or bouncer"},
        {false, {"--scene="}, "stepfall-headless: --scene needs a scene name"},
        {false, {"--trace", ""}, "stepfall-headless: --trace needs a file path"},
        {false, {"--bot=yes"}, "stepfall-headless: --bot takes no value"},
        {false, {"--replay", "r", "--seed", "3", "--bot"},
         "stepfall-headless: --seed cannot be given with --replay (the replay file sets the run)"},
        {true, {"--colour", "red"}, "stepfall: unknown flag '--colour' (see --help)"},
        {true, {"screenshot.png"}, "stepfall: unexpected argument 'screenshot.png' (see --help)"},
        {true, {"--window", "540"}, "stepfall: --window: '540' is not WIDTHxHEIGHT in pixels (such as 540x960)"},
        {true, {"--window", "8x960"}, "stepfall: --window: '8x960' is not WIDTHxHEIGHT in pixels (such as 540x960)"},
        {true, {"--ads", "maybe"}, "stepfall: --ads: 'maybe' is not on or off"},
        {true, {"--frames", "0"}, "stepfall: --frames: '0' is not a whole number of frames >= 1"},
        {true, {"--seed", "-1"}, "stepfall: --seed: '-1' is not a whole number >= 0"},
        {true, {"--game", ""}, "stepfall: --game needs a value"},
        {true, {"--game", "pong"}, "stepfall: --game: 'pong' is not step or bouncer"},
        {true, {"--prefs"}, "stepfall: --prefs needs a value"},
        {true, {"--prefs", ""}, "stepfall: --prefs needs a value"},
        {true, {"--fullscreen=yes"}, "stepfall: --fullscreen takes no value"},
        {true, {"--screenshot", "a.png"}, "stepfall: --screenshot needs --frames N"},
        {true, {"--window", "600x900", "--replay", "r", "--ads", "off"},
         "stepfall: --ads cannot be given with --replay (the replay file sets the run)"},
        {true, {"--speed", "4"}, "stepfall: --speed is for watching a replay (--replay FILE)"},
        {true, {"--replay", "r", "--speed", "17"},
         "stepfall: --speed: '17' is not a whole number of game frames a window frame, 1 to 16"},
        {true, {"--replay", "r", "--speed", "2.5"},
         "stepfall: --speed: '2.5' is not a whole number of game frames a window frame, 1 to 16"},
        {true, {"--replay", "r", "--speed"}, "stepfall: --speed needs a value"},
    };
    for (const Case& c : cases) {
        // Puts the expected message into a failure report, since every row fails at the same line.
        SCOPED_TRACE(c.message);
        const session::ParsedRunSpec parsed = c.desktop ? Desktop(c.args) : Runner(c.args);
        EXPECT_EQ(parsed.error, c.message);
    }
    // What a replay does not set may come with it; --help wins over the checks after the flags.
    EXPECT_TRUE(Runner({"--replay", "r", "--trace", "t", "--dump-at", "4"}).ok());
    // --screenshot is refused without --frames in the table above, yet passes here: the replay
    // brings its own frame count.
    EXPECT_TRUE(Desktop({"--replay", "r", "--window", "600x900", "--screenshot", "s.png", "--mute"}).ok());
    EXPECT_TRUE(Desktop({"--help", "--screenshot", "s.png"}).runSpec.help);
}

// The page's query: a bad value is reported and its default kept, and keys that are the page's
// own pass by.
TEST(RunSpec, APagesBadQueryValueIsReportedAndItsDefaultUsed) {
    // --controls comes without a value and still counts as on, like a bare ?controls in the
    // address.
    const auto good = Page({"--test=1", "--seed=42", "--game=bouncer", "--scene=Dusk", "--draw=webgl", "--controls"});
    ASSERT_TRUE(good.ok());
    EXPECT_TRUE(good.warnings.empty());
    EXPECT_TRUE(good.runSpec.test);
    EXPECT_EQ(good.runSpec.seed, 42u);
    EXPECT_EQ(good.runSpec.game, content::GameId::Bouncer);
    EXPECT_EQ(good.runSpec.scene, "Dusk");
    EXPECT_TRUE(good.runSpec.controls);

    const auto bad = Page({"--seed=12ab", "--game=pong", "--test=yes", "--scene=", "--seed=7x"});
    ASSERT_TRUE(bad.ok()) << "a page always starts";
    // Warnings come in query order, one for each bad value, so the two bad seeds give two lines.
    // They name the key as ?seed, the way the reader of a page typed it, and not as --seed.
    EXPECT_EQ(bad.warnings, (std::vector<std::string>{
                                "stepfall: ?seed: '12ab' is not a whole number >= 0 (the default is used)",
                                "stepfall: ?game: 'pong' is not step or bouncer (the default is used)",
                                "stepfall: ?test: 'yes' is not 1 or 0 (the default is used)",
                                "stepfall: ?scene needs a value (the default is used)",
                                "stepfall: ?seed: '7x' is not a whole number >= 0 (the default is used)",
                            }));
    EXPECT_EQ(bad.runSpec.seed, 1u);
    EXPECT_EQ(bad.runSpec.game, content::GameId::Step);
    EXPECT_FALSE(bad.runSpec.test);
    EXPECT_EQ(bad.runSpec.scene, "Game");
    // A later good value replaces the default, as a flag given twice keeps the last.
    EXPECT_EQ(Page({"--seed=x", "--seed=5"}).runSpec.seed, 5u);
    // Watching a run link: the fragment, and the speed button's steps only.
    const auto watch = Page({"--speed=4", "--run=#run=abc"});
    EXPECT_EQ(watch.runSpec.speed, 4);
    // The key ends at the first '=', so the value keeps the second one and its leading '#'.
    EXPECT_EQ(watch.runSpec.runLink, "#run=abc");
    // 16 is a good speed on the desktop; the page reports it and stays at 1.
    const auto fast = Page({"--speed=16"});
    EXPECT_EQ(fast.runSpec.speed, 1);
    EXPECT_EQ(fast.warnings,
              (std::vector<std::string>{"stepfall: ?speed: '16' is not 1, 2, 4 or 8 (the default is used)"}));
}

class OpenRunTest : public ::testing::Test {
protected:
    std::string Write(const char* name, const std::string& text) {
        const std::string path = dir_ / name;
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file, so OpenRun can read all of it as soon as the path is returned.
        std::ofstream(path) << text;
        return path;
    }
    // Parses and opens with the same flag table, as the messages of both steps depend on the
    // program. A failed parse is recorded with EXPECT because ASSERT needs a function that returns
    // void; OpenRun is called even then.
    session::OpenedRun Open(const Args& args, const session::RunFlags& flags) {
        const session::ParsedRunSpec parsed = ParseRunSpec(args, flags);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        return session::OpenRun(parsed.runSpec, flags);
    }
    // GoogleTest builds a new fixture for each test, so each has its own directory object and the
    // paths from Write belong to that test.
    TempDir dir_;
};

TEST_F(OpenRunTest, AReplaySetsTheRunAndKeepsAWindowSizeTheCommandLineGave) {
    // The values differ from the runner's defaults (seed 99 against 1, step 0.05 against 0.025,
    // ads off, bot on), so a field that is not carried over shows up below.
    session::Replay replay;
    replay.game = content::GameId::Bouncer;
    replay.scene = "SkyClouds";
    replay.seed = 99;
    replay.dt = 0.05f;
    replay.screenWidth = 720;
    replay.screenHeight = 1280;
    replay.adsReady = false;
    replay.bot = true;
    replay.botMiss = 0.5f;
    replay.frames = 77;
    replay.tapFinger = 12;
    replay.script = "3 axis Horizontal 1\n";
    // The file is written by FormatReplay and read back through OpenRun, so the two must agree on
    // the format.
    const std::string path = Write("r.replay", session::FormatReplay(replay));

    session::OpenedRun run = Open({"--replay", path}, session::RunnerFlags());
    ASSERT_TRUE(run.ok()) << run.error;
    const session::RunSpec& s = run.runSpec;
    EXPECT_EQ(s.game, content::GameId::Bouncer);
    EXPECT_EQ(s.scene, "SkyClouds");
    EXPECT_EQ(s.seed, 99u);
    EXPECT_EQ(s.frames, 77);
    EXPECT_FLOAT_EQ(s.dt, 0.05f);
    EXPECT_EQ(s.screenWidth, 720);
    EXPECT_FALSE(s.adsReady);
    EXPECT_TRUE(s.bot);
    // The replay's script text has one line, which must arrive as one parsed command.
    ASSERT_EQ(run.commands.size(), 1u);
    // The tap finger is read from the play settings made out of the opened run, which shows that
    // it gets beyond the file.
    EXPECT_EQ(session::PlaySettingsFor(run, 0, session::TraceWriter::Flush::OnClose).tapFinger, 12);

    const session::OpenedRun window = Open({"--replay", path, "--window", "600x900"}, session::DesktopFlags());
    ASSERT_TRUE(window.ok()) << window.error;
    // The window given on the command line beats the replay's 720x1280, while the seed below still
    // comes from the replay.
    EXPECT_EQ(window.runSpec.screenWidth, 600);
    EXPECT_EQ(window.runSpec.screenHeight, 900);
    EXPECT_EQ(window.runSpec.seed, 99u);
}

TEST_F(OpenRunTest, InputsAreCheckedBeforeAnythingIsWritten) {
    const std::string script = Write("s.txt", "0 tap 1 1\n");
    const std::string badScript = Write("bad.txt", "0 hop\n");
    const std::string notReplay = Write("n.replay", "hello\n");
    struct Case {
        Args args;
        bool desktop;
        std::string message;
    };
    // Writing a trace over an input would destroy it, so the paths are compared first: the file
    // that is no replay is reported as a clash with --trace, not for its contents. "./s.txt" must
    // be recognised as s.txt although the spelling differs. A script error carries its line number
    // and no program name.
    const Case cases[] = {
        {{"--script", script, "--trace", script}, false, "stepfall-headless: --trace: '" + script + "' is the --script file"},
        {{"--prefs", script, "--trace", dir_ / "./s.txt"}, false,
         "stepfall-headless: --trace: '" + (dir_ / "./s.txt") + "' is the --prefs file"},
        {{"--prefs", script, "--trace", script}, true, "stepfall: --trace: '" + script + "' is the preferences file"},
        {{"--replay", notReplay, "--trace", notReplay}, true, "stepfall: --trace: '" + notReplay + "' is the --replay file"},
        {{"--script", "/"}, false, "stepfall-headless: --script: cannot read '/': Is a directory"},
        {{"--script", badScript}, true, "script line 1: unknown command 'hop'"},
        {{"--replay", notReplay}, false,
         "stepfall-headless: --replay: replay line 1: not a replay file (the first line must be 'stepfall-replay 1')"},
        {{"--scene", "Nowhere"}, false, "stepfall-headless: --scene: no scene named 'Nowhere' in the game 'step'"},
        {{"--game", "bouncer", "--scene", "Game"}, true, "stepfall: --scene: no scene named 'Game' in the game 'bouncer'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const session::OpenedRun run = Open(c.args, c.desktop ? session::DesktopFlags() : session::RunnerFlags());
        EXPECT_EQ(run.error, c.message);
    }
}

// A run link sets the page's run as a replay file sets the runner's; its scene is never
// swapped for another (the run would not be the one recorded).
TEST_F(OpenRunTest, APagesRunLinkSetsTheRunAndItsSceneMustExist) {
    session::ParsedReplay link;
    link.replay.game = content::GameId::Bouncer;
    link.replay.scene = "SkyClouds";
    link.replay.seed = 5;
    link.replay.frames = 300;
    // The first call gets a copy, so the link is still as built for the second call, whatever
    // OpenRun does with its argument.
    session::ParsedReplay copy = link;
    // The query's seed 9 loses to the link's 5, but its speed 2 stays: speed is about watching and
    // not part of the recorded run.
    const session::OpenedRun run = session::OpenRun(Page({"--seed=9", "--speed=2"}).runSpec, session::PageFlags(), &copy);
    ASSERT_TRUE(run.ok()) << run.error;
    EXPECT_EQ(run.runSpec.seed, 5u);
    EXPECT_EQ(run.runSpec.scene, "SkyClouds");
    EXPECT_EQ(run.runSpec.frames, 300);
    EXPECT_EQ(run.runSpec.speed, 2);
    ASSERT_TRUE(run.replay.has_value());

    link.replay.scene = "Game";
    // "Game" is a scene of the other game. In a link this is an error, with no fallback to the
    // first scene.
    EXPECT_FALSE(session::OpenRun(Page({}).runSpec, session::PageFlags(), &link).ok());
}

TEST_F(OpenRunTest, APageStartsAnUnknownSceneAtTheGamesFirst) {
    // The same wrong scene, this time from the query: the page starts anyway and leaves a warning.
    const session::OpenedRun run = Open({"--game=bouncer", "--scene=Game"}, session::PageFlags());
    ASSERT_TRUE(run.ok()) << run.error;
    EXPECT_EQ(run.runSpec.scene, "Title");
    EXPECT_EQ(run.warnings,
              (std::vector<std::string>{"stepfall: no scene named 'Game' in the game 'bouncer': starting at 'Title'"}));
}

// Every bad command line is refused before anything runs, with a message naming the culprit
// and exit code 2.
TEST(RunHeadless, BadCommandLinesExitWithCode2AndSayWhy) {
    struct Case {
        Args args;
        const char* message;  // part of the message
    };
    // The --dt rows cover different ways to miss a usable step. 1e300 fits a double but not a
    // float, 1e300/1e-300 overflows even a double, and nan compares false with everything, so a
    // test for "dt <= 0" alone would let it through. The last three rows parse well and fail only
    // when the run is opened, yet end with the same exit code.
    const Case cases[] = {
        {{"--fast"}, "unknown flag '--fast'"},
        {{"frames"}, "unexpected argument 'frames'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "--frames: '-1'"},
        {{"--frames", "12x"}, "--frames: '12x'"},
        {{"--dt", "0"}, "--dt: '0'"},
        {{"--dt", "1/0"}, "--dt: '1/0'"},
        {{"--dt", "nan"}, "--dt: 'nan'"},
        {{"--dt", "1e300"}, "--dt: '1e300'"},  // beyond a float: once an infinite frame
        {{"--dt", "1e300/1e-300"}, "--dt: '1e300/1e-300'"},
        {{"--seed", "-3"}, "--seed: '-3'"},
        {{"--screen", "1080"}, "--screen: '1080'"},
        {{"--screen", "0x10"}, "--screen: '0x10'"},
        {{"--ad-ready", "maybe"}, "--ad-ready: 'maybe' is not yes or no"},
        {{"--ad-result", "won"}, "--ad-result: 'won' is not finished, skipped or failed"},
        {{"--dump-at", "soon"}, "--dump-at: 'soon'"},
        {{"--bot-miss", "2"}, "--bot-miss: '2'"},
        {{"--bot=yes"}, "--bot takes no value"},
        {{"--scene", "Nowhere"}, "no scene named 'Nowhere'"},
        {{"--script", "/nonexistent/script.txt"}, "cannot read '/nonexistent/script.txt'"},
        {{"--script", "/"}, "cannot read '/': Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const runner::RunResult result = runner::RunHeadless(c.args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // The normal output holds the run's summary, so it must stay empty when nothing ran.
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(RunHeadless, HelpPrintsTheUsageAndRunsNothing) {
    const runner::RunResult result = runner::RunHeadless(Args{"--help"});
    // Asking for help is a success: exit code 0, with the usage in the normal output and not among
    // the errors.
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find("--dump-at FRAME"), std::string::npos);
}

}  // namespace
