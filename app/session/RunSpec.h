#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/Games.h"
#include "engine/ads/ShowResult.h"

namespace session {

inline constexpr int kMaxReplaySpeed = 16;  // game frames a display frame at most, watching a replay

// One run as a front end starts it: the game and what decides its course, its inputs and
// outputs, and how the front end shows it. Every front end reads one from its command line
// or its page's query with ParseRunSpec (the flags each reads: RunFlags.h) and opens it with
// OpenRun (OpenRun.h); a member a front end has no flag for keeps its default.
struct RunSpec {
    // What decides the run; a replay file sets all of these.
    content::GameId game = content::GameId::Step;
    std::string scene;            // a scene of the game's build list; the parser puts the game's
                                  // first here when none is given
    long frames = -1;             // frames to run; -1: until the player or the game ends it
    float dt = 1.0f / 40.0f;      // seconds per frame, where the front end sets them (the runner)
    std::uint64_t seed = 1;       // the engine's random seed; the bot's own generator derives from it
    int screenWidth = 1080;       // the engine's screen (the runner) or the window, pixels
    int screenHeight = 1920;
    bool screenGiven = false;     // the size was on the command line (a replay does not change it)
    bool dev = false;             // development environment (Application::isEditor)
    bool adsReady = true;         // the video ad service has ads to show
    engine::ShowResult adResult = engine::ShowResult::Finished;  // how simulated ads end
    bool bot = false;             // the game's bot plays
    float botMiss = 0.0f;         // 0..1, chance that a bot step tap picks the wrong side

    // Inputs and outputs.
    std::string prefsPath;        // the preferences file; empty: the front end's default
    std::string scriptPath;       // input script; empty: none
    std::string replayPath;       // replay file to play; it sets the run
    std::string runLink;          // the page's "#run=..." link: the replay to watch (it sets the run)
    std::string tracePath;        // JSON Lines trace; empty: none
    std::string screenshotPath;   // the last frame as PNG (offscreen); empty: none
    std::vector<int> dumpFrames;  // frames whose end is dumped into the trace, ascending, each once

    // How the front end shows it.
    bool fullscreen = false;      // the desktop's full screen
    bool audio = true;            // false: no audio device
    bool unpaced = false;         // frames back to back, each one target frame long
    bool test = false;            // the page's read-only test hook
    bool controls = false;        // the page has touch: the game's on-screen controls, if any
    int speed = 1;                // watching a replay: game frames a display frame, 1 to kMaxReplaySpeed
    bool speedGiven = false;      // the speed was on the command line (it needs a replay)

    bool help = false;            // print the usage and run nothing
    std::string runFlag;          // the first flag given that a replay sets (for its message)
};

struct RunFlags;

// A run description read in full, or why not.
struct ParsedRunSpec {
    RunSpec runSpec;
    std::string error;                  // the message for a bad command line; empty when good
    std::vector<std::string> warnings;  // bad values of a lenient reader (a page's query),
                                        // each left at its default

    bool ok() const { return error.empty(); }
};

// Reads the arguments that follow the program name against one program's flags. A flag takes
// its value as the next argument or after "=" (--frames 10, --frames=10); a flag given twice
// keeps the last value (--dump-at adds). A strict reader (a command line) stops at the first
// bad argument; a lenient one (a page's query, passed as --key=value) reports each bad value,
// keeps the default and ignores keys it does not know.
ParsedRunSpec ParseRunSpec(std::span<const std::string> args, const RunFlags& flags);

}  // namespace session
