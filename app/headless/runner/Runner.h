#pragma once
#include <span>
#include <string>

#include "app/session/OpenRun.h"

namespace runner {

// What a run printed and how it ended.
struct RunResult {
    int exitCode = 0;  // 0 done, 1 the run failed (scene not loaded, trace not written), 2 bad command line or script
    std::string out;   // standard output: the summary line (or the --help text)
    std::string err;   // standard error: messages, and the game's warning and error lines
    bool usage = false;  // out is the --help text, not a summary
};

// Everything stepfall-headless does, given the arguments after the program name.
RunResult RunHeadless(std::span<const std::string> args);

// One opened run (session::OpenRun), its commands moved into the run. It owns the engine for its duration: it builds a fresh
// one, loads the scene, runs the frames and tears everything down again, leaving no observer,
// sink or handler behind. A replay gives its store, screen sizes, frame lengths and ad outcomes.
RunResult Run(session::OpenedRun run);

// The --help text.
const char* UsageText();

}  // namespace runner
