#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace desktop {

inline constexpr int kMaxReplaySpeed = 16;  // --speed: game frames a window frame at most

// What one start of the desktop game does; every member holds the command line's default.
struct DesktopOptions {
    int width = 540;               // window (or screenshot) pixels; portrait
    int height = 960;
    bool fullscreen = false;       // the desktop's full screen
    std::string prefsPath;         // empty: the default location (a window), in memory (a screenshot)
    bool ads = true;               // false (--ads off): no video ad is ever ready
    std::string screenshotPath;    // non-empty: run offscreen and write the last frame here
    long frames = -1;              // frames to run; -1: until the window closes (a screenshot needs it)
    std::string scriptPath;        // input script (the headless runner's format)
    std::uint64_t seed = 1;        // the engine's random seed
    std::string tracePath;         // JSON Lines trace of events, log lines and loads
    std::string game = "step";     // the game whose build list is used: step or bouncer
    std::string scene = "Game";    // registered scene to load; without --scene the game's first
    bool bot = false;              // the headless runner's bot plays (and plays on without focus)
    bool unpaced = false;          // frames back to back instead of at the target frame rate
    bool audio = true;             // false (--mute): no audio device
    bool windowGiven = false;      // --window was on the command line
    std::string replayPath;        // non-empty: watch this replay file (it sets the run)
    int speed = 1;                 // watching a replay: game frames a window frame, 1 to 16
    bool help = false;             // print the usage and exit
};

// The outcome of reading the command line: options, or the message for a bad one.
struct ParsedDesktopOptions {
    DesktopOptions options;
    std::string error;  // empty when the command line was good

    bool ok() const { return error.empty(); }
};

// Reads the arguments after the program name. A flag takes its value as the next argument
// or after "=" (--frames 10, --frames=10).
ParsedDesktopOptions ParseDesktopOptions(std::span<const std::string> args);

// The --help text.
const char* DesktopUsage();

}  // namespace desktop
