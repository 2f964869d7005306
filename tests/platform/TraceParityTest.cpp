// The desktop game's --trace and the headless runner's --trace of the same input are the same
// file: both play through the session layer, so a trace taken in a window can be replayed and
// compared headless.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/headless/runner/Runner.h"
#include "app/session/Replay.h"

namespace {

std::string ReadAllOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct ParityCase {
    const char* name;
    const char* script;  // null: no script
    bool bot;
    int frames;
    int seed;
    const char* requiredEvent;  // an event the trace must hold, so the comparison is not of near-empty files
};

class TraceParity : public testing::TestWithParam<ParityCase> {};

TEST_P(TraceParity, DesktopTraceEqualsTheRunnersLineForLine) {
    const ParityCase& c = GetParam();
    const TempDir dir;
    const std::string script = dir / "script.txt";
    const std::string runnerTrace = dir / "runner.jsonl";
    const std::string desktopTrace = dir / "desktop.jsonl";
    std::vector<std::string> common = {"--frames", std::to_string(c.frames), "--seed", std::to_string(c.seed)};
    if (c.script) {
        std::ofstream(script) << c.script;
        common.insert(common.end(), {"--script", script});
    }
    if (c.bot) common.push_back("--bot");

    // The runner, in-process, on the desktop's default screen and without ads.
    std::vector<std::string> args = common;
    args.insert(args.end(), {"--screen", "540x960", "--ad-ready", "no", "--trace", runnerTrace});
    const runner::RunResult run = runner::RunHeadless(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::string command = std::string(STEPFALL_DESKTOP_EXE) + " --screenshot " + dir / "shot.png" +
                          " --window 540x960 --ads off --trace " + desktopTrace;
    for (const std::string& a : common) command += " " + a;
    command += " > " + dir / "out.txt" + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::vector<std::string> expected = Lines(runnerTrace);
    const std::vector<std::string> actual = Lines(desktopTrace);
    ASSERT_GT(expected.size(), 10u);
    bool found = false;
    for (const std::string& line : expected) found = found || line.find(c.requiredEvent) != std::string::npos;
    EXPECT_TRUE(found) << c.requiredEvent;
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
}

// Taps on both halves, a pause and a resume, a button press on the game-over panel, a click on
// a missing object (a warning in the log), and a quit before the last frame.
constexpr const char* kScript =
    "100 tap 100 480\n130 tap 400 480\n160 tap 100 480\n200 pause\n220 resume\n"
    "300 tap 400 480\n320 tap 400 480\n340 tap 400 480\n360 tap 400 480\n"
    "600 press ButtonRestartGameOver\n650 click NoSuchButton\n700 tap 100 480\n880 quit\n";

INSTANTIATE_TEST_SUITE_P(SameInput, TraceParity,
                         testing::Values(ParityCase{"Script", kScript, false, 900, 3, "\"OnPlayerJump\""},
                                         ParityCase{"Bot", nullptr, true, 1500, 5, "\"OnGameOverStarted\""}),
                         [](const testing::TestParamInfo<ParityCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The desktop refuses a trace that would overwrite its own input, and reports a trace it could
// not write as a failure, as the runner does.
TEST(DesktopTrace, RefusesToOverwriteItsInputAndReportsAFailedWrite) {
    const TempDir dir;
    const std::string script = dir / "script.txt";
    const std::string prefs = dir / "prefs.json";
    std::ofstream(script) << "5 tap 10 10\n";
    std::ofstream(prefs) << "{}";
    struct Case {
        std::string flags;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"--script " + script + " --trace " + script, 2, "is the --script file"},
        {"--prefs " + prefs + " --trace " + prefs, 2, "is the preferences file"},
        {"--trace /dev/full", 1, "cannot write '/dev/full'"},
    };
    for (const Case& c : cases) {
        const std::string out = dir / "out.txt";
        const std::string command = std::string(STEPFALL_DESKTOP_EXE) + " --screenshot " + dir / "shot.png" +
                                    " --frames 3 --ads off " + c.flags + " > " + out + " 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.flags;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.flags;
        std::ifstream in(out);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(c.message), std::string::npos) << c.flags << ": " << text;
    }
    std::ifstream kept(script);
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "5 tap 10 10");
}

// A screenshot is never written over one of the run's own files (the same path or the same
// file under another name), and a screenshot that cannot be written is a failure.
TEST(DesktopScreenshot, RefusesTheRunsOwnFilesAndReportsAFailedWrite) {
    const TempDir dir;
    const std::string script = dir / "script.txt";
    const std::string prefs = dir / "prefs.json";
    const std::string trace = dir / "trace.jsonl";
    const std::string replay = dir / "run.replay";
    const std::string alias = dir / "alias.png";
    std::ofstream(script) << "5 tap 10 10\n";
    std::ofstream(prefs) << "{}";
    std::ofstream(trace) << "old trace\n";
    session::Replay run;
    run.frames = 3;
    std::ofstream(replay) << session::FormatReplay(run);
    std::filesystem::create_symlink(script, alias);
    const std::string replayBefore = ReadAllOf(replay);
    struct Case {
        std::string flags;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"--frames 3 --ads off --script " + script + " --screenshot " + script, 2, "--screenshot: '" + script + "' is the --script file"},
        {"--frames 3 --ads off --script " + script + " --screenshot " + alias, 2, "is the --script file"},
        {"--frames 3 --ads off --prefs " + prefs + " --screenshot " + prefs, 2, "is the preferences file"},
        {"--frames 3 --ads off --trace " + trace + " --screenshot " + trace, 2, "is the --trace file"},
        {"--replay " + replay + " --screenshot " + replay, 2, "is the --replay file"},
        {"--frames 3 --ads off --screenshot /dev/full", 1, "cannot write the screenshot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const std::string out = dir / "out.txt";
        const std::string command = std::string(STEPFALL_DESKTOP_EXE) + " " + c.flags + " > " + out + " 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        const std::string text = ReadAllOf(out);
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        EXPECT_EQ(text.find("wrote"), std::string::npos) << text;
    }
    EXPECT_EQ(ReadAllOf(script), "5 tap 10 10\n");
    EXPECT_EQ(ReadAllOf(prefs), "{}");
    EXPECT_EQ(ReadAllOf(trace), "old trace\n");
    EXPECT_EQ(ReadAllOf(replay), replayBefore);
}

// Text that cannot reach standard output (a full device) is a failure that says what was lost.
TEST(ProgramOutput, AFullDeviceFailsTheRunAndNamesWhatWasNotWritten) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const TempDir dir;
    struct Case {
        std::string command;
        const char* message;
    };
    const Case cases[] = {
        {std::string(STEPFALL_HEADLESS_EXE) + " --help", "stepfall-headless: cannot write the usage text"},
        {std::string(STEPFALL_HEADLESS_EXE) + " --frames 2", "stepfall-headless: cannot write the summary"},
        {std::string(STEPFALL_DESKTOP_EXE) + " --help", "stepfall: cannot write the usage text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string err = dir / "err.txt";
        const int status = std::system((c.command + " > /dev/full 2> " + err).c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_NE(ReadAllOf(err).find(c.message), std::string::npos) << ReadAllOf(err);
    }
}

}  // namespace
