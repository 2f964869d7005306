// Run files (--script, --replay): only regular files within the size limit are read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "app/session/CommandLine.h"
#include "support/NodeGuard.h"

namespace {

// A script or replay is read only when it is a regular file of a bounded size: a device would be
// read until memory runs out, and a FIFO without a writer would block for ever.
class RunFileTest : public runner_test::RunnerTest {};

TEST_F(RunFileTest, OnlyRegularFilesWithinTheLimitAreRead) {
    STEPFALL_SKIP_UNDER_NODE("node's file system has no FIFOs or devices");
    const std::string fifo = Path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = Path("big.replay");
    {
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
    for (const char* flag : {"--script", "--replay"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(flag) + " " + c.path);
            const runner::RunResult result = Run({flag, c.path});
            EXPECT_EQ(result.exitCode, 2);
            EXPECT_EQ(result.err, std::string("stepfall-headless: ") + flag + ": cannot read '" + c.path + "': " +
                                      c.reason + "\n");
        }
    }
}

TEST(RunFile, AFileAtTheLimitIsReadWhole) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("stepfall-limit-" + std::to_string(::getpid()))).string();
    std::ofstream(path) << "0123456789";
    std::string text, error;
    EXPECT_TRUE(session::ReadFile(path, text, error, 10)) << error;
    EXPECT_EQ(text, "0123456789");
    EXPECT_FALSE(session::ReadFile(path, text, error, 9));
    EXPECT_EQ(error, "larger than the 9 bytes a run file may be");
    EXPECT_TRUE(text.empty());
    std::filesystem::remove(path);
}

}  // namespace
