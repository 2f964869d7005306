#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/session/ContentScenes.h"
#include "app/session/ContentAssets.h"
#include "engine/scene/SceneManager.h"
#include "tests/platform/Subprocess.h"
#include "tests/platform/TempDir.h"

namespace {

using namespace std::chrono_literals;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int CountLines(const std::string& text, const std::string& needle) {
    int n = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) n += line.find(needle) != std::string::npos;
    return n;
}

// Runs a shell command and returns its standard output (trimmed).
std::string Output(const std::string& command) {
    std::string out;
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
        ::pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// Polls `file` until it holds a line with `needle`, for up to `limit`.
bool WaitForLine(const std::string& file, const std::string& needle, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (CountLines(ReadAll(file), needle) > 0) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// A virtual X display on a free number (Xvfb picks it and says which through -displayfd).
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        server_ = std::make_unique<Subprocess>(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd",
                                                                        std::to_string(fds[1]), "-screen", "0",
                                                                        "1280x1100x24", "-nolisten", "tcp"});
        ::close(fds[1]);
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    bool ok() const { return !name_.empty(); }
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<Subprocess> server_;
    std::string name_;
};

TEST(DesktopWindow, ClickOnTheLeftHalfOfTheRealWindowMakesOneSmallJump) {
    if (::access("/usr/bin/Xvfb", X_OK) != 0 || ::access("/usr/bin/xdotool", X_OK) != 0)
        GTEST_SKIP() << "needs /usr/bin/Xvfb and /usr/bin/xdotool";
    session::RegisterContentScenes();
    VirtualDisplay display;
    ASSERT_TRUE(display.ok()) << "Xvfb did not start";
    const TempDir dir;
    const std::string trace = dir / "trace.jsonl";
    const std::string env = "DISPLAY=" + display.name();

    Subprocess game({STEPFALL_DESKTOP_EXE, "--trace", trace, "--prefs", dir / "prefs.json", "--ads", "off", "--mute",
                     "--frames", "2400"},
                    // SDL's software renderer: the test is about input, and it needs no GL driver.
                    {env, "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"});
    ASSERT_TRUE(game.started());
    const std::string window =
        Output(env + " timeout 20 /usr/bin/xdotool search --sync --onlyvisible --name '^Stepfall$' 2>/dev/null | head -1");
    ASSERT_FALSE(window.empty()) << "the game window did not appear";
    // Click only once the curtain is open: while it moves it covers the screen and takes the taps. A slow
    // machine (a sanitizer build, a loaded host) can take many seconds to get there.
    ASSERT_TRUE(WaitForLine(trace, "OnAnimationTransitionOutEnd", 60s)) << "the curtain did not open";
    EXPECT_EQ(CountLines(ReadAll(trace), "\"OnGameStart\""), 0) << "nothing has touched the game yet";

    // One click a quarter across the window, half way down: the left half.
    const std::string click =
        env + " /usr/bin/xdotool mousemove --window " + window + " 135 480 click 1";
    ASSERT_EQ(std::system(click.c_str()), 0) << click;
    // A small jump scores one point when it lands (a big one two).
    EXPECT_TRUE(WaitForLine(trace, "\"event\":\"OnSetPoint\",\"args\":[1]", 30s)) << "the jump did not land";
    game.Signal(SIGTERM);  // SDL turns it into a quit: the game ends normally
    ASSERT_TRUE(game.WaitFor(20s));
    EXPECT_EQ(game.exitCode(), 0);

    const std::string lines = ReadAll(trace);
    EXPECT_EQ(CountLines(lines, "\"event\":\"OnGameStart\""), 1) << lines;
    EXPECT_EQ(CountLines(lines, "\"event\":\"OnTouchScreen\""), 1) << lines;
    EXPECT_EQ(CountLines(lines, "\"event\":\"OnTouchLeft\""), 1) << lines;
    EXPECT_EQ(CountLines(lines, "\"event\":\"OnTouchRight\""), 0) << lines;
    EXPECT_EQ(CountLines(lines, "\"event\":\"OnPlayerJumpStarted\""), 1) << lines;
    EXPECT_EQ(CountLines(lines, "\"event\":\"OnSetPoint\",\"args\":[2]"), 0) << "no big jump: " << lines;
}

}  // namespace
