/*
 * Checks how command-line arguments become runner options and how the runner answers arguments or
 * input files it refuses. The first tests call ParseOptions and read the returned struct, which
 * needs no scene. The refusal and help tests go through RunHeadless instead, because exit code,
 * error text and standard output only exist at that level. The file tests hand over paths that
 * must not be read, and the last one calls ReadFile directly so that it can choose a tiny limit.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "app/headless/runner/RunnerOptions.h"
#include "app/session/CommandLine.h"
#include "support/NodeGuard.h"

using runner::ParseOptions;
using Args = std::vector<std::string>;

namespace {

TEST(RunnerOptions, DefaultsAreThoseOfTheCommandLine) {
    const auto parsed = ParseOptions(Args{});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const runner::RunnerOptions& o = parsed.options;
    EXPECT_EQ(o.scene, "Game");
    EXPECT_EQ(o.frames, 2400);
    EXPECT_FLOAT_EQ(o.dt, 1.0f / 40.0f);
    EXPECT_EQ(o.seed, 1u);
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 1920);
    EXPECT_TRUE(o.prefsPath.empty());
    EXPECT_FALSE(o.dev);
    EXPECT_TRUE(o.adReady);
    EXPECT_EQ(o.adResult, engine::ShowResult::Finished);
    EXPECT_TRUE(o.scriptPath.empty());
    EXPECT_FALSE(o.bot);
    EXPECT_EQ(o.botMiss, 0.0f);
    EXPECT_TRUE(o.tracePath.empty());
    EXPECT_TRUE(o.dumpFrames.empty());
}

TEST(RunnerOptions, EveryFlagSetsItsOption) {
    // Mixes both spellings, a value as the next argument and a value after an equals sign, so both
    // forms are covered. Each value differs from the default checked above, so a flag that was
    // parsed but not stored would show.
    const auto parsed = ParseOptions(Args{"--scene", "Menu", "--frames", "10", "--dt", "1/60", "--seed",
                                          "18446744073709551615", "--screen", "720x1280", "--prefs", "p.json",
                                          "--dev", "--ad-ready", "no", "--ad-result=skipped", "--script", "s.txt",
                                          "--bot", "--bot-miss", "0.25", "--trace", "t.jsonl", "--dump-at", "9",
                                          "--dump-at", "3", "--dump-at=9"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const runner::RunnerOptions& o = parsed.options;
    EXPECT_EQ(o.scene, "Menu");
    EXPECT_EQ(o.frames, 10);
    EXPECT_FLOAT_EQ(o.dt, 1.0f / 60.0f);
    // This is 2^64 - 1, the largest unsigned 64-bit value. Reading it through a signed integer or
    // a double would change it or reject it.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    EXPECT_EQ(o.prefsPath, "p.json");
    EXPECT_TRUE(o.dev);
    EXPECT_FALSE(o.adReady);
    EXPECT_EQ(o.adResult, engine::ShowResult::Skipped);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_TRUE(o.bot);
    EXPECT_FLOAT_EQ(o.botMiss, 0.25f);
    EXPECT_EQ(o.tracePath, "t.jsonl");
    EXPECT_EQ(o.dumpFrames, (std::vector<int>{3, 9}));  // sorted, each frame once
    // A step may be a plain decimal as well as a ratio. 0.5 has an exact float form, so plain
    // equality is enough here.
    EXPECT_EQ(ParseOptions(Args{"--dt", "0.5"}).options.dt, 0.5f);
    EXPECT_EQ(ParseOptions(Args{"--ad-result", "failed"}).options.adResult, engine::ShowResult::Failed);
}

// Every bad command line is refused before anything runs, with a message naming the culprit
// and exit code 2.
TEST(RunnerOptions, BadCommandLinesExitWithCode2AndSayWhy) {
    struct Case {
        Args args;
        const char* message;  // part of the message
    };
    // Some rows reach an edge of the number rules. "0x10" has the WIDTHxHEIGHT shape but a width
    // of 0. In "1e300/1e-300" both parts are finite doubles, yet the quotient, 1e600, is not. "/"
    // exists, so it is refused for being a directory and not for being absent.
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
        // Standard output must stay empty on refusal, so a caller that reads it never mistakes an
        // error for results.
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(RunnerOptions, HelpPrintsTheUsageAndRunsNothing) {
    const runner::RunResult result = runner::RunHeadless(Args{"--help"});
    // Help that was asked for is a success: it goes to standard output with code 0, while a
    // refused command line gives code 2 and writes to standard error.
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find("--dump-at FRAME"), std::string::npos);
}

// A script or replay is read only when it is a regular file of a bounded size: a device would be
// read until memory runs out, and a FIFO without a writer would block for ever.
class RunFileTest : public runner_test::RunnerTest {};

TEST_F(RunFileTest, OnlyRegularFilesWithinTheLimitAreRead) {
    STEPFALL_SKIP_UNDER_NODE("node's file system has no FIFOs or devices");
    const std::string fifo = Path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = Path("big.replay");
    {
        // The temporary stream closes at the end of this statement, so the byte is on disk before
        // the file is resized by path. The new size is one byte past the limit, the smallest size
        // that must be refused.
        std::ofstream(big).put('x');
        std::filesystem::resize_file(big, session::kMaxRunFileBytes + 1);  // sparse: nothing is written
    }
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"/dev/zero", "not a regular file"},
        {"/dev/urandom", "not a regular file"},
        {fifo, "not a regular file"},
        {big, "larger than the 16 MiB a run file may be"},
    };
    // Both flags run through the same table, so a check added to or dropped from only one of them
    // fails here.
    for (const char* flag : {"--script", "--replay"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(flag) + " " + c.path);
            const runner::RunResult result = Run({flag, c.path});
            EXPECT_EQ(result.exitCode, 2);
            // The whole message is compared, not a part of it: program name, flag, path and
            // reason, ended by one newline.
            EXPECT_EQ(result.err, std::string("stepfall-headless: ") + flag + ": cannot read '" + c.path + "': " +
                                      c.reason + "\n");
        }
    }
}

TEST(RunFile, AFileAtTheLimitIsReadWhole) {
    // The process id in the name keeps test processes that run at the same time from sharing the
    // file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("stepfall-limit-" + std::to_string(::getpid()))).string();
    std::ofstream(path) << "0123456789";
    std::string text, error;
    // Ten bytes against a limit of 10 pass and against 9 fail, so the limit itself is still
    // allowed.
    EXPECT_TRUE(session::ReadFile(path, text, error, 10)) << error;
    EXPECT_EQ(text, "0123456789");
    EXPECT_FALSE(session::ReadFile(path, text, error, 9));
    EXPECT_EQ(error, "larger than the 9 bytes a run file may be");
    // The string still held the ten digits from the first call, so this shows that a refused read
    // clears it.
    EXPECT_TRUE(text.empty());
    std::filesystem::remove(path);
}

}  // namespace
