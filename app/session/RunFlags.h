#pragma once
#include <span>
#include <string>
#include <string_view>

#include "app/session/RunSpec.h"

namespace session {

// One flag of a program: its name, what it sets and how its value is checked.
struct RunFlag {
    std::string_view name;       // "--frames"
    bool takesValue = true;      // false: a switch ("--bot"), which takes no value
    bool replaySets = true;      // what it sets comes from a replay file: refused with --replay
    const char* expected = "";   // the bad-value message's "is not ..." part
    const char* whenEmpty = nullptr;  // the message's end for an empty value ("needs a file
                                      // path"); null: the value's own check decides
    // Sets the value into `runSpec`; false for a bad value.
    bool (*apply)(RunSpec& runSpec, const std::string& value) = nullptr;
};

// What one program reads: the flags, the defaults they start from, and how it speaks.
struct RunFlags {
    const char* program;            // the messages' first word: "stepfall-headless"
    std::span<const RunFlag> flags;
    RunSpec defaults;               // the run without any flag (scene empty: the game's first)
    bool lenient = false;           // a page's query: report a bad value, use the default, go on
    const char* prefsName;          // how a clash names the preferences file: "--prefs file"
    bool fallBackToFirstScene = false;  // an unknown scene starts the game's first, with a warning
};

// stepfall-headless's flags (docs/headless-runner.md).
const RunFlags& RunnerFlags();
// stepfall's flags (docs/desktop.md).
const RunFlags& DesktopFlags();
// The browser page's query (docs/web.md): test, seed, game, scene, speed; and from the page
// --controls and --run (its #run= fragment).
const RunFlags& PageFlags();

}  // namespace session
