#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/ads/ShowResult.h"

namespace runner {

// What one headless run does; every member holds the default of the command line.
struct RunnerOptions {
    std::string game = "step";            // the game whose build list is used: step or bouncer
    std::string scene = "Game";           // registered scene to load; without --scene the
                                          // game's first scene
    bool sceneGiven = false;              // --scene was on the command line
    int frames = 2400;                    // frames to run
    float dt = 1.0f / 40.0f;              // seconds per frame (real time; the engine clamps to 1/3)
    std::uint64_t seed = 1;               // engine random seed; the bot's own generator derives from it
    int screenWidth = 1080;               // pixels
    int screenHeight = 1920;              // pixels
    std::string prefsPath;                // empty: an in-memory store thrown away at the end
    bool dev = false;                     // development environment (Application::isEditor)
    bool adReady = true;                  // simulated ad service: placements ready
    engine::ShowResult adResult = engine::ShowResult::Finished;  // simulated ad outcome
    std::string scriptPath;               // empty: no script
    bool bot = false;                     // the bot plays
    float botMiss = 0.0f;                 // 0..1, chance that a bot step tap picks the wrong side
    std::string tracePath;                // empty: no trace
    std::vector<int> dumpFrames;          // frames whose end is dumped into the trace, ascending
    std::string replayPath;               // non-empty: play this replay file (it sets the run)
    std::string runFlag;                  // the first flag given that a replay sets (for its message)
    bool help = false;                    // print the usage and exit
};

// The outcome of reading the command line: options, or the message for a bad one.
struct ParsedOptions {
    RunnerOptions options;
    std::string error;  // empty when the command line was good

    bool ok() const { return error.empty(); }
};

// Reads the arguments that follow the program name. Flags take their value as the next
// argument or after "=" (--frames 10, --frames=10).
ParsedOptions ParseOptions(std::span<const std::string> args);

// The --help text.
const char* UsageText();

}  // namespace runner
