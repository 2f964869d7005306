#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/session/PlaySession.h"
#include "app/session/Replay.h"
#include "app/session/RunSpec.h"
#include "app/session/Script.h"

namespace session {

struct RunFlags;

// A run ready for a front end to play: its description with a replay's settings in it, its
// input read, its game's build list registered.
struct OpenedRun {
    RunSpec runSpec;
    std::vector<ScriptCommand> commands;  // the script's, or the replay's input then its script
    std::string scriptText;               // the script file's text (a recording keeps it)
    std::optional<Replay> replay;         // the replay played
    std::string error;                    // why the run cannot start, one line; empty when it can
    std::vector<std::string> warnings;    // what a lenient front end changed to start anyway

    bool ok() const { return error.empty(); }
};

// Opens `runSpec` for any front end, in this order: refuses a trace that names one of the run's
// inputs (the preferences, the script, the replay) and a screenshot that names one of those or
// the trace (it is written last, over whatever the path names); reads and checks the script, or the replay,
// whose settings then replace the RunSpec's (the screen size only when the command line gave
// none); registers the game's build list and checks that the scene is in it (a lenient
// front end starts at the game's first scene instead, with a warning). Every refusal is a bad
// command line (exit code 2). It writes nothing.
// `link`: a replay the front end read itself (the page's run link), used as a --replay file
// would be (its commands are moved out). With a replay an unknown scene is always refused.
OpenedRun OpenRun(RunSpec runSpec, const RunFlags& flags, ParsedReplay* link = nullptr);

// What a played replay sets in a run description.
void ApplyReplay(const Replay& replay, RunSpec& runSpec);

// The play session's settings for an opened run: its script and bot, with taps of the script
// and the bot on `tapFinger` unless the replay says its own. The run's commands are moved into
// them (a long replay's are the run's largest block: never copied).
PlaySettings PlaySettingsFor(OpenedRun& run, int tapFinger, TraceWriter::Flush flush);

}  // namespace session
