/*
 * Turns a program's arguments into one run description. A single pass from left to right applies
 * each flag over the program's defaults, so later values win; then the scene and dump frames are
 * completed, and a strict reader checks the rules between flags. The flag table decides which
 * names exist, how values are checked and whether a problem ends the reading or only adds a
 * warning.
 */
#include "app/session/RunSpec.h"

#include <algorithm>

#include "app/session/CommandLine.h"
#include "app/session/RunFlags.h"
#include "app/session/TextJoin.h"

namespace session {
namespace {

// The result points into the table's own rows, so it is valid as long as they are; null means an
// unknown name.
const RunFlag* Find(const RunFlags& flags, std::string_view name) {
    for (const RunFlag& flag : flags.flags)
        if (flag.name == name) return &flag;
    return nullptr;
}

}  // namespace

ParsedRunSpec ParseRunSpec(std::span<const std::string> args, const RunFlags& flags) {
    ParsedRunSpec result;
    RunSpec& runSpec = result.runSpec;
    runSpec = flags.defaults;
    // A strict reader stops at the first problem (true); a lenient one notes it and goes on.
    auto problem = [&](std::string_view shown, std::string_view what) {
        // A page's ?seed=x reads "stepfall: ?seed: 'x' is not a whole number >= 0 (the default is
        // used)".
        if (flags.lenient) {
            result.warnings.push_back(Join({flags.program, ": ", shown, what, " (the default is used)"}));
            return false;
        }
        result.error = Join({flags.program, ": ", shown, what});
        return true;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        auto [name, value, inlineValue] = SplitFlag(args[i]);
        if (name.rfind("--", 0) != 0) {
            if (problem("", Join({"unexpected argument '", name, "' (see --help)"}))) return result;
            continue;
        }
        const RunFlag* flag = Find(flags, name);
        if (!flag) {
            if (flags.lenient) continue;  // the page's own keys (its drawer, say)
            problem("", Join({"unknown flag '", name, "' (see --help)"}));
            return result;
        }
        // A query key is shown as the page's address spells it.
        const std::string shown = flags.lenient ? Join({"?", std::string_view(name).substr(2)}) : name;
        if (!flag->takesValue) {
            if (inlineValue) {
                if (problem(shown, " takes no value")) return result;
                continue;
            }
            // Only the first such flag is kept, to be named if --replay turns up anywhere on the
            // line.
            if (flag->replaySets && runSpec.runFlag.empty()) runSpec.runFlag = name;
            flag->apply(runSpec, value);
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                if (problem(shown, " needs a value")) return result;
                continue;
            }
            // Taken as it stands, even if it begins with dashes; moving `i` on keeps the loop from
            // reading it again as a flag.
            value = args[++i];
        }
        if (flag->replaySets && runSpec.runFlag.empty()) runSpec.runFlag = name;
        // Comes before the setter, because setters for paths and names accept any text, an empty
        // one included.
        if (value.empty() && flag->whenEmpty) {
            if (problem(shown, Join({" ", flag->whenEmpty}))) return result;
        } else if (!flag->apply(runSpec, value)) {
            if (problem(shown, Join({": '", value, "' is not ", flag->expected}))) return result;
        }
    }

    // Waits for the end of the loop, since --game may follow and changes which scene is first.
    if (runSpec.scene.empty()) runSpec.scene = content::FirstScene(runSpec.game);
    // Sorting comes first because unique drops only neighbouring repeats: 9, 3, 9 becomes 3, 9.
    std::sort(runSpec.dumpFrames.begin(), runSpec.dumpFrames.end());
    runSpec.dumpFrames.erase(std::unique(runSpec.dumpFrames.begin(), runSpec.dumpFrames.end()), runSpec.dumpFrames.end());
    // The usage, whatever else the flags say; a page's query has no rules across its keys.
    if (runSpec.help || flags.lenient) return result;
    // One message at most, the first that applies. A screenshot shows the last frame, so it needs
    // a known end: a frame count or a replay, which brings its own.
    if (!runSpec.replayPath.empty() && !runSpec.runFlag.empty())
        result.error = Join({flags.program, ": ", runSpec.runFlag, " cannot be given with --replay (the replay file sets the run)"});
    else if (runSpec.speedGiven && runSpec.replayPath.empty())
        result.error = Join({flags.program, ": --speed is for watching a replay (--replay FILE)"});
    else if (!runSpec.screenshotPath.empty() && runSpec.frames < 0 && runSpec.replayPath.empty())
        result.error = Join({flags.program, ": --screenshot needs --frames N"});
    return result;
}

}  // namespace session
