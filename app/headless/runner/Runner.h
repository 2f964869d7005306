#pragma once
#include <span>
#include <string>
#include <vector>

#include "app/headless/runner/RunnerOptions.h"
#include "app/session/Replay.h"
#include "app/session/Script.h"

namespace runner {

using session::ScriptCommand;

// What a run printed and how it ended.
struct RunResult {
    int exitCode = 0;  // 0 done, 1 the run failed (scene not loaded, trace not written), 2 bad command line or script
    std::string out;   // standard output: the summary line (or the --help text)
    std::string err;   // standard error: messages, and the game's warning and error lines
    bool usage = false;  // out is the --help text, not a summary
};

// Everything stepfall-headless does, given the arguments after the program name.
RunResult RunHeadless(std::span<const std::string> args);

// One run with its options read and its script parsed (commands by frame, as ParseScript
// leaves them). It owns the engine for its duration: it builds a fresh one, loads the scene,
// runs the frames and tears everything down again, leaving no observer, sink or handler behind.
// With `replay`, its store, screen sizes, frame lengths and ad outcomes (the options and script
// already taken from it, see OptionsForReplay).
RunResult Run(const RunnerOptions& options, std::vector<ScriptCommand> script,
              const session::Replay* replay = nullptr);

// The options of a run that plays `replay`, keeping the trace and dumps of `given`.
RunnerOptions OptionsForReplay(const session::Replay& replay, const RunnerOptions& given);


}  // namespace runner
