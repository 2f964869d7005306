#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace session {

enum class CommandKind { Tap, Down, Move, Up, Click, Press, Pause, Resume, Axis, Button, Hold, Release, Quit };

// One line of an input script, applied just before its frame runs.
struct ScriptCommand {
    int frame = 0;                    // 0 is the first frame the runner runs
    CommandKind kind = CommandKind::Tap;
    int line = 0;                     // 1-based line in the script file
    int finger = 0;                   // down / move / up
    engine::Vec2 position;            // tap / down / move: pixels, origin bottom-left, y up
    float value = 0.0f;               // axis
    std::string name;                 // click / press: object name; axis / button / hold / release: input name
};

// A script read in full, or the first bad line.
struct ParsedScript {
    std::vector<ScriptCommand> commands;  // by frame; commands of one frame in file order
    std::string error;                    // "script line N: <reason>", empty when good
    int errorLine = 0;                    // that N
    std::string reason;                   // that reason

    bool ok() const { return error.empty(); }
};

// Reads a script: one command a line, "#" starts a comment, blank lines are skipped.
//   F tap X Y        F down ID X Y     F move ID X Y  F up ID
//   F click NAME     F press NAME      F pause        F resume
//   F axis NAME VALUE                  F button NAME  F hold NAME      F release NAME
//   F quit
// NAME runs to the end of the line (it may hold spaces); an axis name is everything between
// "axis" and the value.
ParsedScript ParseScript(std::string_view text);

}  // namespace session
