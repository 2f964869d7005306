// The desktop game on a machine without a usable sound device: the sound libraries' own error
// output is kept quiet, and the game says so in one warning.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/TempDir.h"

namespace {

// Runs the desktop game for a few frames without a display and returns what it printed
// (standard output and standard error together), one entry a line.
std::vector<std::string> RunGame(const std::string& environment, const TempDir& dir) {
    const std::string command = environment + " SDL_VIDEODRIVER=dummy " + STEPFALL_DESKTOP_EXE +
                                " --ads off --frames 5 --prefs " + (dir / "prefs.json") + " 2>&1";
    std::string out;
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
        ::pclose(p);
    }
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

TEST(NoSoundDevice, TheGameSaysItOnceAndTheLibrariesSayNothing) {
    const TempDir dir;
    struct Case {
        const char* environment;
        bool fails;  // the device cannot open, wherever the test runs
    };
    const Case cases[] = {
        {"SDL_AUDIODRIVER=dummy", false},                 // a device that plays into nothing
        {"SDL_AUDIODRIVER=alsa AUDIODEV=hw:99", true},    // ALSA, a sound card that is not there
        {"SDL_AUDIODRIVER=no-such-driver", true},         // SDL has no such driver
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.environment);
        const std::vector<std::string> lines = RunGame(k.environment, dir);
        if (!k.fails) {
            EXPECT_TRUE(lines.empty()) << Joined(lines);
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << Joined(lines);
        EXPECT_EQ(lines[0].rfind("[warning] No sound", 0), 0u) << lines[0];
    }
}

}  // namespace
