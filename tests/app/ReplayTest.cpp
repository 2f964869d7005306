// Replay files: the text round trip, the strict reader's messages, and stepfall-headless --replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "app/session/Replay.h"

using session::CommandKind;
using session::ParseReplay;
using session::Replay;

namespace {

// Checks that a replay survives FormatReplay and ParseReplay unchanged, that a malformed one is
// refused with a single message, and that a headless run played from a replay equals the same run
// described by flags. One sample feeds both the round trip and the malformed cases, which edit its
// formatted text. The line numbers in the expected messages therefore depend on this sample:
// adding or removing a length, size, ad, input or script line shifts them. The run tests build
// smaller replays, write them to files and go through the command line.
Replay FullReplay() {
    Replay r;
    r.game = content::GameId::Bouncer;
    r.scene = "Dusk";
    // The largest unsigned 64-bit value, so a reader that went through a signed or floating type
    // would lose it. The malformed cases use the number one higher, which must be refused instead
    // of wrapping to 0.
    r.seed = 18446744073709551615ull;
    r.dt = 1.0f / 60.0f;
    r.screenWidth = 720;
    r.screenHeight = 1280;
    r.dev = true;
    r.adsReady = false;
    r.tapFinger = 12;
    r.bot = true;
    r.botMiss = 0.3f;
    r.frames = 900;
    r.prefs = R"({"version":1,"values":{"A":{"int":-3},"B":{"float":"-nan"},"C":{"string":"x y"}}})";
    // Floats with no exact binary form. The file writes nine significant digits (1/3 becomes
    // 0.333333343), which is enough to get the identical float back, so the tests can compare with
    // EXPECT_EQ.
    r.lengths = {{4, 0.1f}, {70, 1.0f / 3.0f}};
    r.screens = {{10, 600, 960}, {11, 540, 960}};
    // Two ads end in frame 300: equal frames are allowed here and their order is kept. Only going
    // back to an earlier frame is an error.
    r.adEnds = {{300, engine::ShowResult::Skipped}, {300, engine::ShowResult::Finished}, {800, engine::ShowResult::Failed}};
    // Finger 0 has to go down before it moves or lifts, because the reader refuses a move or an up
    // for a finger that is not down.
    r.input = "5 down 0 1.5 2\n5 move 0 3 4\n6 up 0\n7 hold Jump\n8 release Jump\n9 axis Horizontal -1\n9 pause\n";
    r.script = "# the run's own script\n5 tap 10 20\n2 quit\n";
    return r;
}

TEST(ReplayFile, WritesAndReadsBackEveryField) {
    const Replay r = FullReplay();
    const std::string text = session::FormatReplay(r);
    ASSERT_EQ(text.rfind("stepfall-replay 1\n", 0), 0u);
    const session::ParsedReplay parsed = ParseReplay(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const Replay& p = parsed.replay;
    EXPECT_EQ(p.game, r.game);
    EXPECT_EQ(p.scene, r.scene);
    EXPECT_EQ(p.seed, r.seed);
    EXPECT_EQ(p.dt, r.dt);
    EXPECT_EQ(p.screenWidth, 720);
    EXPECT_EQ(p.screenHeight, 1280);
    EXPECT_TRUE(p.dev);
    EXPECT_FALSE(p.adsReady);
    EXPECT_EQ(p.tapFinger, 12);
    EXPECT_TRUE(p.bot);
    EXPECT_EQ(p.botMiss, r.botMiss);
    EXPECT_EQ(p.frames, 900);
    EXPECT_EQ(p.prefs, r.prefs);
    ASSERT_EQ(p.lengths.size(), 2u);
    EXPECT_EQ(p.lengths[1].frame, 70);
    EXPECT_EQ(p.lengths[1].seconds, 1.0f / 3.0f);  // bit for bit
    ASSERT_EQ(p.screens.size(), 2u);
    EXPECT_EQ(p.screens[0].width, 600);
    ASSERT_EQ(p.adEnds.size(), 3u);
    EXPECT_EQ(p.adEnds[0].result, engine::ShowResult::Skipped);
    EXPECT_EQ(p.adEnds[2].result, engine::ShowResult::Failed);
    EXPECT_EQ(p.input, r.input);
    EXPECT_EQ(p.script, r.script);
    // Formatting the parsed replay again must give the same text, which also covers what is not
    // compared one by one above, such as the first length and the second screen size.
    EXPECT_EQ(session::FormatReplay(p), text);

    // The commands by frame; in frame 5 the player's input comes before the script's tap.
    std::vector<std::pair<int, CommandKind>> order;
    // The input and script sections end up in one list ordered by frame, so only frame and kind
    // are compared here.
    for (const auto& c : parsed.commands) order.emplace_back(c.frame, c.kind);
    const std::vector<std::pair<int, CommandKind>> expected = {
        {2, CommandKind::Quit},  {5, CommandKind::Down}, {5, CommandKind::Move},    {5, CommandKind::Tap},
        {6, CommandKind::Up},    {7, CommandKind::Hold}, {8, CommandKind::Release}, {9, CommandKind::Axis},
        {9, CommandKind::Pause}};
    EXPECT_EQ(order, expected);
    // Script lines keep their numbers within their section (the run's warnings name them).
    EXPECT_EQ(parsed.commands[0].line, 3);
}

TEST(ReplayFile, ABadFileIsOneLineNamingItsLine) {
    const std::string good = session::FormatReplay(FullReplay());
    // Copies the good text and replaces the first occurrence of one piece. A piece that is no
    // longer there fails the test, so a change of format cannot quietly turn a malformed case back
    // into the good file.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        const char* error;
    };
    // Line numbers count from the top of the file: 13 header lines, two lengths (14, 15), two
    // sizes (16, 17), three ads (18 to 20), "input" on 21 with seven commands, "script" on 29 with
    // three lines up to 32. The column in the prefs message counts within the JSON: after the
    // opening bracket, "version" with its quotes fills columns 2 to 10, so the unexpected colon is
    // at 11. The NUL case passes its length of 7 because a plain literal would end at the NUL.
    const Case cases[] = {
        {"", "the file is empty"},
        {with("stepfall-replay 1", "stepfall-replay 2"), "replay line 1: not a replay file (the first line must be 'stepfall-replay 1')"},
        {"stepfall-replay 1\n", "replay line 1: the file ends before 'game'"},
        {with("game bouncer", "game chess"), "replay line 2: game: 'chess' is not step or bouncer"},
        {with("scene Dusk\n", ""), "replay line 3: 'scene VALUE' expected"},
        {with("seed 18446744073709551615", "seed 18446744073709551616"), "replay line 4: seed: '18446744073709551616' is not a whole number >= 0"},
        {with("dt 0.0166666675", "dt 0"), "replay line 5: dt: '0' is not a number of seconds > 0"},
        {with("screen 720x1280", "screen 720"), "replay line 6: screen: '720' is not WIDTHxHEIGHT in pixels"},
        {with("dev yes", "dev true"), "replay line 7: dev: 'true' is not yes or no"},
        {with("tap-finger 12", "tap-finger -1"), "replay line 9: tap-finger: '-1' is not a finger id (a whole number >= 0)"},
        {with("bot-miss 0.300000012", "bot-miss 2"), "replay line 11: bot-miss: '2' is not a chance between 0 and 1"},
        {with("frames 900", "frames "), "replay line 12: frames needs a value"},
        {with("prefs {", "prefs ["), "replay line 13: prefs: not a preferences document: not valid JSON: expected ',' at line 1, column 11"},
        {with("length 70 0.333333343", "length 3 0.5"), "replay line 15: length: frames must ascend"},
        {with("length 70 0.333333343", "length 70  0.5"), "replay line 15: length takes FRAME VALUE, one space apart"},
        {with("size 11 540x960", "size x 540x960"), "replay line 17: size: 'x' is not a frame number >= 0"},
        {with("ad 800 failed", "ad 800 watched"), "replay line 20: ad: 'watched' is not finished, skipped or failed"},
        {with("ad 800 failed", "ad 200 failed"), "replay line 20: ad: frames must not go back"},
        {with("\ninput\n", "\nstuff\n"), "replay line 21: 'input' expected (or a 'length', 'size' or 'ad' line)"},
        {with("\nscript\n", "\nscripts\n"), "replay line 32: the file ends before 'script'"},
        {with("6 up 0", "6 up 1"), "replay line 24: finger 1 is not down"},
        {with("5 tap 10 20", "5 tap 10"), "replay line 31: tap takes X Y (pixels)"},
        {with("2 quit", std::string("2 qu\0it", 7)), "replay line 1: a NUL byte is not allowed in a replay"},
    };
    // The whole message is compared, and a refused file must leave no commands, even when the bad
    // line comes after many good ones.
    for (const Case& c : cases) {
        const session::ParsedReplay parsed = ParseReplay(c.text);
        EXPECT_EQ(parsed.error, c.error) << c.text;
        EXPECT_TRUE(parsed.commands.empty());
    }
}

TEST(ReplayScript, MovesHoldsAndReleasesReadAndCheckTheirFinger) {
    const auto parsed = session::ParseScript("1 down 3 5 6\n2 move 3 7.5 8\n3 hold Jump\n4 release Jump\n5 up 3\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 5u);
    EXPECT_EQ(parsed.commands[1].kind, CommandKind::Move);
    EXPECT_EQ(parsed.commands[1].finger, 3);
    EXPECT_EQ(parsed.commands[1].position, (engine::Vec2{7.5f, 8.0f}));
    EXPECT_EQ(parsed.commands[2].kind, CommandKind::Hold);
    EXPECT_EQ(parsed.commands[3].name, "Jump");
    // A finger that has been lifted counts as not down again, as in the second case. In the last
    // one the comment is dropped before the arguments are read, so release is left without a name.
    const std::pair<const char*, const char*> bad[] = {
        {"1 move 0 5 5\n", "script line 1: finger 0 is not down"},
        {"1 down 0 1 1\n2 up 0\n3 move 0 1 1\n", "script line 3: finger 0 is not down"},
        {"1 move 0 5\n", "script line 1: move takes ID X Y (finger id, pixels)"},
        {"1 hold\n", "script line 1: hold takes the name of an input button"},
        {"1 release  # none\n", "script line 1: release takes the name of an input button"},
    };
    for (const auto& [script, error] : bad) EXPECT_EQ(session::ParseScript(script).error, error) << script;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own along with
// its Run, Path and WriteFile helpers.
class ReplayRunTest : public runner_test::RunnerTest {};

// A replay is the run its header describes: the same summary and trace as the flags that say
// the same, and with a length, a size and a store of its own they change the run.
TEST_F(ReplayRunTest, PlaysTheRunItsHeaderDescribes) {
    // Each value set here has its counterpart among the flags below. Change one side and the other
    // must follow, or the two runs differ.
    Replay r;
    r.seed = 7;
    r.dt = 1.0f / 60.0f;
    r.screenWidth = 720;
    r.screenHeight = 1280;
    r.adsReady = false;
    r.bot = true;
    r.botMiss = 0.3f;
    r.frames = 3000;
    r.script = "100 tap 100 900\n";
    const std::string replay = WriteFile("run.replay", session::FormatReplay(r));
    const std::string script = WriteFile("run.script", r.script);
    const runner::RunResult flags =
        Run({"--seed", "7", "--dt", "1/60", "--screen", "720x1280", "--ad-ready", "no", "--bot", "--bot-miss", "0.3",
             "--frames", "3000", "--script", script, "--trace", Path("flags.jsonl")});
    const runner::RunResult played = Run({"--replay", replay, "--trace", Path("replay.jsonl")});
    ASSERT_EQ(flags.exitCode, 0) << flags.err;
    ASSERT_EQ(played.exitCode, 0) << played.err;
    // Comparing the output and the trace byte for byte works only because a run is fully
    // determined by its seed, frame lengths and input.
    EXPECT_EQ(played.out, flags.out);
    EXPECT_EQ(ReadText(Path("replay.jsonl")), ReadText(Path("flags.jsonl")));
    EXPECT_NE(flags.out.find("\"game_overs\":"), std::string::npos);

    // The same replay with a longer frame 50, a new screen size from frame 60 and a stored value.
    // The flag run above sets none of these, so its output must differ.
    r.lengths = {{50, 0.3f}};
    r.screens = {{60, 1080, 1920}};
    r.prefs = R"({"version":1,"values":{"SCORE_BEST":{"int":41}}})";
    const runner::RunResult changed = Run({"--replay", WriteFile("changed.replay", session::FormatReplay(r))});
    ASSERT_EQ(changed.exitCode, 0) << changed.err;
    EXPECT_NE(changed.out, flags.out);
    EXPECT_NE(changed.out.find("\"SCORE_BEST\":41"), std::string::npos) << changed.out;
}

TEST_F(ReplayRunTest, FlagsThatTheReplaySetsAreABadCommandLine) {
    Replay oneFrame;
    // One frame keeps the runs that are accepted short; frame 0 is then the only frame that can be
    // dumped.
    oneFrame.frames = 1;
    const std::string replay = WriteFile("run.replay", session::FormatReplay(oneFrame));
    const std::vector<std::vector<std::string>> refused = {
        {"--seed", "3"}, {"--bot"}, {"--frames", "10"}, {"--prefs", Path("p.json")}, {"--game=bouncer"},
        {"--dev"},       {"--dt", "1/60"}, {"--script", replay}, {"--ad-result", "skipped"}};
    for (const auto& extra : refused) {
        std::vector<std::string> args = {"--replay", replay};
        args.insert(args.end(), extra.begin(), extra.end());
        const runner::RunResult result = Run(args);
        EXPECT_EQ(result.exitCode, 2) << extra[0];
        // The message names the flag without its value, so "--game=bouncer" is cut to "--game".
        // With no '=' in the text, find gives npos and substr keeps all of it.
        const std::string flag = extra[0].substr(0, extra[0].find('='));
        EXPECT_EQ(result.err, "stepfall-headless: " + flag + " cannot be given with --replay (the replay file sets the run)\n");
        EXPECT_TRUE(result.out.empty());
    }
    // A missing file, a file that ends too early, and a trace aimed at the replay itself, which
    // would write over the run's own input. All are command line errors with exit code 2.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--replay", Path("missing.replay")},
         "stepfall-headless: --replay: cannot read '" + Path("missing.replay") + "': No such file or directory\n"},
        {{"--replay", WriteFile("bad.replay", "stepfall-replay 1\ngame step\n")},
         "stepfall-headless: --replay: replay line 2: the file ends before 'scene'\n"},
        {{"--replay", replay, "--trace", replay}, "stepfall-headless: --trace: '" + replay + "' is the --replay file\n"},
    };
    for (const auto& [args, err] : bad) {
        const runner::RunResult result = Run(args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err, err);
    }
    // What the replay leaves open: its trace and dumps.
    const runner::RunResult dumped = Run({"--replay", replay, "--dump-at", "0", "--trace", Path("t.jsonl")});
    EXPECT_EQ(dumped.exitCode, 0) << dumped.err;
    EXPECT_NE(ReadText(Path("t.jsonl")).find("\"dump\""), std::string::npos);
}

}  // namespace
