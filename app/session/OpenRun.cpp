/*
 * Turns a run description into a run that a front end can play. Output paths are compared with the
 * inputs before any file is read, then the script or the replay is loaded, then the scene is
 * looked up among the game's registered scenes. The replay has to be applied before that lookup,
 * because it can change both the game and the scene. A step that fails fills `error` and returns
 * at once, leaving the later fields at their defaults. PlaySettingsFor comes after a successful
 * open and takes the commands out of the result.
 */
#include "app/session/OpenRun.h"

#include <utility>

#include "app/session/CommandLine.h"
#include "app/session/ContentScenes.h"
#include "app/session/RunFlags.h"
#include "app/session/TextJoin.h"
#include "engine/scene/SceneManager.h"

namespace session {
namespace {

// The file of the run that an output written at `output` would destroy, named for the message;
// null when there is none. A screenshot is also checked against the trace.
const char* Clash(const std::string& output, const RunSpec& runSpec, const RunFlags& flags, bool withTrace) {
    // An output that was not asked for has an empty path and clashes with nothing.
    if (output.empty()) return nullptr;
    if (!runSpec.prefsPath.empty() && SameFile(output, runSpec.prefsPath)) return flags.prefsName;
    if (!runSpec.scriptPath.empty() && SameFile(output, runSpec.scriptPath)) return "--script file";
    if (!runSpec.replayPath.empty() && SameFile(output, runSpec.replayPath)) return "--replay file";
    if (withTrace && !runSpec.tracePath.empty() && SameFile(output, runSpec.tracePath)) return "--trace file";
    return nullptr;
}

// On failure `error` becomes one line naming the program, the flag, the path and the reason; the
// caller only has to return.
bool ReadInput(const char* program, const char* flag, const std::string& path, std::string& text, std::string& error) {
    std::string reason;
    if (ReadFile(path, text, reason)) return true;
    error = Join({program, ": ", flag, ": cannot read '", path, "': ", reason});
    return false;
}

}  // namespace

OpenedRun OpenRun(RunSpec runSpec, const RunFlags& flags, ParsedReplay* link) {
    OpenedRun run;
    RunSpec& s = run.runSpec;
    // The parameter is moved from here, so everything below must read `s`.
    s = std::move(runSpec);
    if (const char* clash = Clash(s.tracePath, s, flags, false)) {
        run.error = Join({flags.program, ": --trace: '", s.tracePath, "' is the ", clash});
        return run;
    }
    if (const char* clash = Clash(s.screenshotPath, s, flags, true)) {
        run.error = Join({flags.program, ": --screenshot: '", s.screenshotPath, "' is the ", clash});
        return run;
    }

    if (!s.scriptPath.empty()) {
        if (!ReadInput(flags.program, "--script", s.scriptPath, run.scriptText, run.error)) return run;
        ParsedScript script = ParseScript(run.scriptText);
        if (!script.ok()) {
            run.error = std::move(script.error);
            return run;
        }
        run.commands = std::move(script.commands);
    }
    if (!s.replayPath.empty()) {
        std::string text;
        if (!ReadInput(flags.program, "--replay", s.replayPath, text, run.error)) return run;
        ParsedReplay parsed = ParseReplay(text);
        if (!parsed.ok()) {
            run.error = Join({flags.program, ": --replay: ", parsed.error});
            return run;
        }
        ApplyReplay(parsed.replay, s);
        // Replaces the commands of a script read above, if there was one. ApplyReplay has already
        // copied what it needs, so the parsed replay can be moved out next.
        run.commands = std::move(parsed.commands);
        run.replay = std::move(parsed.replay);
    } else if (link) {
        ApplyReplay(link->replay, s);
        run.commands = std::move(link->commands);
        // The replay is copied, so the caller's `link` keeps its settings and loses only its
        // commands.
        run.replay = link->replay;
    }

    RegisterContentScenes(s.game);
    if (engine::SceneManager::Current().IsRegistered(s.scene)) return run;
    const char* game = content::GameIdName(s.game);
    if (flags.fallBackToFirstScene && !run.replay) {
        const char* first = content::FirstScene(s.game);
        // Built before the scene changes, since the message names the scene that was asked for.
        run.warnings.push_back(Join({flags.program, ": no scene named '", s.scene, "' in the game '", game,
                                     "': starting at '", first, "'"}));
        s.scene = first;
        return run;
    }
    run.error = Join({flags.program, run.replay ? ": --replay" : ": --scene", ": no scene named '", s.scene,
                      "' in the game '", game, "'"});
    return run;
}

void ApplyReplay(const Replay& replay, RunSpec& runSpec) {
    runSpec.game = replay.game;
    runSpec.scene = replay.scene;
    runSpec.seed = replay.seed;
    runSpec.frames = replay.frames;
    runSpec.dt = replay.dt;
    // A size given on the command line wins over the recorded one; the other settings here are
    // overwritten.
    if (!runSpec.screenGiven) {
        runSpec.screenWidth = replay.screenWidth;
        runSpec.screenHeight = replay.screenHeight;
    }
    runSpec.dev = replay.dev;
    runSpec.adsReady = replay.adsReady;
    runSpec.bot = replay.bot;
    runSpec.botMiss = replay.botMiss;
}

// Call it once per opened run: a second call would find the commands already moved out.
PlaySettings PlaySettingsFor(OpenedRun& run, int tapFinger, TraceWriter::Flush flush) {
    PlaySettings settings;
    settings.script = std::move(run.commands);
    settings.tapFinger = run.replay ? run.replay->tapFinger : tapFinger;
    settings.game = run.runSpec.game;
    settings.bot = run.runSpec.bot;
    settings.seed = run.runSpec.seed;
    settings.botMiss = run.runSpec.botMiss;
    settings.tracePath = run.runSpec.tracePath;
    settings.flush = flush;
    return settings;
}

}  // namespace session
