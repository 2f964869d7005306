// STEPFALL_TIMING makes the desktop game say when its first frame was drawn; without it the
// game prints no such line.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "tests/platform/TempDir.h"

namespace {

std::string RunGame(const std::string& environment, const TempDir& dir) {
    // The environment text comes first in the shell command, so it can be an assignment or an env
    // call. Joining stderr to stdout catches the line on either stream.
    const std::string command = environment + " " + STEPFALL_DESKTOP_EXE + " --ads off --mute --frames 1 --screenshot " +
                                (dir / "first.png") + " 2>&1";
    std::string out;
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
        ::pclose(p);
    }
    return out;
}

TEST(StartupTiming, TheFirstFrameIsTimedOnlyWhenAsked) {
    const TempDir dir;
    const std::regex line("stepfall: first frame at [0-9]+\\.[0-9]{6} s of the monotonic clock, [0-9]+\\.[0-9]{3} s after start\n");
    const std::string timed = RunGame("STEPFALL_TIMING=1", dir);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(timed, found, line)) << timed;
    // The search starts right after the match, so a second report in any form fails.
    EXPECT_EQ(timed.find("first frame", static_cast<std::size_t>(found.position(0) + found.length(0))), std::string::npos)
        << "one line only:\n" << timed;
    // Skips past the comma to the time since start; stod stops at the space after the number.
    const double seconds = std::stod(found.str(0).substr(found.str(0).find(", ") + 2));
    EXPECT_GT(seconds, 0.0);
    EXPECT_LT(seconds, 60.0);
    // Removes the variable even if the test's own environment sets it.
    const std::string untimed = RunGame("env -u STEPFALL_TIMING", dir);
    EXPECT_EQ(untimed.find("first frame"), std::string::npos) << untimed;
    // Proves the game really ran, since empty output would also pass the check above.
    EXPECT_NE(untimed.find("wrote"), std::string::npos) << untimed;
}

}  // namespace
