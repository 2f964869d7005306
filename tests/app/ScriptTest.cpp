/*
 * Checks the reader that turns a text script into a list of timed input commands, and what the
 * runner does when that reader refuses a script. ParseScript either yields commands sorted by
 * frame, each with the source line it came from, or an error and no commands. The first two tests
 * cover those outcomes on text alone. The last one sends a bad script file through the runner.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunnerTestSupport.h"
#include "app/session/Script.h"

using session::CommandKind;
using session::ParseScript;
using namespace std::string_view_literals;

namespace {

// The tap for frame 12 is written first but is expected ninth, so the order comes from the frame
// number and not from the file. The two commands of frame 5 keep their written order, click before
// press. The last line ends in a carriage return and a line feed, which must not count as an
// argument of quit.
TEST(Script, ReadsEveryCommandInFrameOrderWithCommentsAndBlankLines) {
    const auto parsed = ParseScript(
        "# a comment line\n"
        "\n"
        "12 tap 100 200.5   # trailing comment\n"
        "3 down 2 10 20\n"
        "4 up 2\n"
        "5 click Continue Button\n"
        "5 press GameOver\n"
        "6 pause\n"
        "7 resume\n"
        "8 axis Horizontal -0.5\n"
        "9 button Jump\n"
        "20 quit\r\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& c = parsed.commands;
    // Must stop the test on a mismatch, because the loop below indexes two ten-entry arrays by the
    // number of commands.
    ASSERT_EQ(c.size(), 10u);
    const CommandKind kinds[] = {CommandKind::Down,   CommandKind::Up,   CommandKind::Click, CommandKind::Press,
                                 CommandKind::Pause,  CommandKind::Resume, CommandKind::Axis, CommandKind::Button,
                                 CommandKind::Tap,    CommandKind::Quit};
    const int frames[] = {3, 4, 5, 5, 6, 7, 8, 9, 12, 20};
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].kind, kinds[i]) << i;
        EXPECT_EQ(c[i].frame, frames[i]) << i;
    }
    EXPECT_EQ(c[0].finger, 2);
    EXPECT_EQ(c[0].position, (engine::Vec2{10.0f, 20.0f}));
    EXPECT_EQ(c[2].name, "Continue Button");  // a name runs to the end of the line
    EXPECT_EQ(c[2].line, 6);
    EXPECT_EQ(c[6].name, "Horizontal");
    EXPECT_EQ(c[6].value, -0.5f);
    EXPECT_EQ(c[8].position, (engine::Vec2{100.0f, 200.5f}));
    EXPECT_EQ(c[8].line, 3);
}

TEST(Script, ABadLineIsReportedWithItsNumberAndReason) {
    struct Case {
        // A view carries its own length, so the cases written with the sv suffix keep the text
        // after a NUL. Without the suffix the literal would end at the first NUL and the case
        // would test something else.
        std::string_view script;
        const char* error;
    };
    const Case cases[] = {
        {"1 tap 1 2\nx tap 1 2\n", "script line 2: 'x' is not a frame number (a whole number >= 0)"},
        {"-4 tap 1 2\n", "script line 1: '-4' is not a frame number (a whole number >= 0)"},
        {"7\n", "script line 1: a command must follow the frame number"},
        {"# intro\n\n3 jump\n", "script line 3: unknown command 'jump'"},
        {"1 tap 10\n", "script line 1: tap takes X Y (pixels)"},
        {"1 tap 10 20 30\n", "script line 1: tap takes X Y (pixels)"},
        {"1 tap ten 20\n", "script line 1: 'ten' is not a number"},
        {"1 down 0 5\n", "script line 1: down takes ID X Y (finger id, pixels)"},
        {"1 down -1 5 5\n", "script line 1: '-1' is not a finger id (a whole number >= 0)"},
        {"1 up\n", "script line 1: up takes ID (finger id)"},
        {"1 click\n", "script line 1: click takes the name of an object"},
        {"1 press   # nothing\n", "script line 1: press takes the name of an object"},
        {"1 button\n", "script line 1: button takes the name of an input button"},
        {"1 axis Horizontal\n", "script line 1: axis takes NAME VALUE"},
        {"1 axis Horizontal left\n", "script line 1: 'left' is not a number"},
        {"1 axis Horizontal inf\n", "script line 1: 'inf' is not a number"},
        {"1 axis Horizontal nan\n", "script line 1: 'nan' is not a number"},
        {"1 tap 1e39 5\n", "script line 1: '1e39' is not a number"},
        {"1 pause now\n", "script line 1: pause takes no arguments"},
        {"1 quit 3\n", "script line 1: quit takes no arguments"},
        {"5 up 1\n", "script line 1: finger 1 is not down"},
        {"9 up 1\n2 down 1 0 0\n4 up 1\n", "script line 1: finger 1 is not down"},  // in frame order
        {"2 down 1 0 0\n3 down 1 5 5\n", "script line 2: finger 1 is already down"},
        // A NUL hides what follows it from the number readers: "5\0zzz" once read as frame 5.
        {"1 tap 1 1\n5\0zzz tap 1 1\n"sv, "script line 2: a NUL byte is not allowed in a script"},
        {"5 tap 1\0 1\n"sv, "script line 1: a NUL byte is not allowed in a script"},
        {"5 tap 1 1 # note\0\n"sv, "script line 1: a NUL byte is not allowed in a script"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseScript(c.script);
        EXPECT_EQ(parsed.error, c.error) << c.script;
        // Good lines before the bad one are dropped as well, so a caller can't run half a script
        // by accident.
        EXPECT_TRUE(parsed.commands.empty());
    }
}

// A bad script stops the runner before its first frame: exit code 2, the message alone on
// standard error, no summary, no trace.
class ScriptRunTest : public runner_test::RunnerTest {};

TEST_F(ScriptRunTest, ABadScriptStopsTheRunnerBeforeFrameZero) {
    const std::string script = WriteFile("bad.txt", "0 tap 10 10\n1 jump\n");
    const runner::RunResult result =
        Run({"--scene", runner_test::kProbeScene, "--script", script, "--trace", Path("trace.jsonl")});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "script line 2: unknown command 'jump'\n");
    EXPECT_TRUE(result.out.empty());
    // The fixture empties its scratch folder before each test, so a trace found here could only
    // come from this run.
    EXPECT_FALSE(std::filesystem::exists(Path("trace.jsonl")));
}

}  // namespace
