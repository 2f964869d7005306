// stepfall: the desktop game (docs/desktop.md).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/session/ContentAssets.h"
#include "app/desktop/DesktopOptions.h"
#include "app/desktop/DesktopSession.h"
#include "app/desktop/WindowLoop.h"
#include "app/session/CommandLine.h"
#include "app/session/ContentScenes.h"
#include "app/session/EngineHooks.h"
#include "app/session/Replay.h"
#include "app/session/Script.h"
#include "engine/scene/SceneManager.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/PrefsLocation.h"

namespace {

platform::sdl::FrontEndDef FrontEndDefFor(const desktop::DesktopOptions& o) {
    platform::sdl::FrontEndDef def;
    def.window.width = o.width;
    def.window.height = o.height;
    def.window.fullscreen = o.fullscreen;
    def.offscreen = !o.screenshotPath.empty();
    def.audio = o.audio;
    def.core.ads.enabled = o.ads;
    def.prefsPath = o.prefsPath;
    def.core.playsUnfocused = o.bot;  // a bot run with --frames N must end after N frames
    def.vSync = !o.unpaced;
    def.core.escapePauses = o.game != "bouncer";  // the cloud-bouncer's screens take Escape for "back"
    // A window keeps the player's progress in the usual place; a screenshot starts from nothing
    // unless asked, so that it shows the same picture every time.
    if (def.prefsPath.empty() && !def.offscreen && o.replayPath.empty()) {
        def.prefsPath = platform::sdl::DefaultPrefsPath();
        if (def.prefsPath.empty()) std::fputs("stepfall: no HOME: progress is not saved\n", stderr);
    }
    return def;
}

const char* TraceClash(const desktop::DesktopOptions& o, const platform::sdl::FrontEndDef& def) {
    if (o.tracePath.empty()) return nullptr;
    if (!def.prefsPath.empty() && session::SameFile(o.tracePath, def.prefsPath)) return "preferences file";
    if (!o.scriptPath.empty() && session::SameFile(o.tracePath, o.scriptPath)) return "--script file";
    if (!o.replayPath.empty() && session::SameFile(o.tracePath, o.replayPath)) return "--replay file";
    return nullptr;
}

// The screenshot is written last, over whatever the path names: never over the run's own files.
// The screen size of a replay's last frame.
session::ReplayScreen LastScreen(const session::Replay& replay) {
    session::ReplayScreen last{0, replay.screenWidth, replay.screenHeight};
    for (const session::ReplayScreen& s : replay.screens)
        if (s.frame < replay.frames) last = s;
    return last;
}

const char* ScreenshotClash(const desktop::DesktopOptions& o, const platform::sdl::FrontEndDef& def) {
    if (o.screenshotPath.empty()) return nullptr;
    if (!def.prefsPath.empty() && session::SameFile(o.screenshotPath, def.prefsPath)) return "preferences file";
    if (!o.scriptPath.empty() && session::SameFile(o.screenshotPath, o.scriptPath)) return "--script file";
    if (!o.replayPath.empty() && session::SameFile(o.screenshotPath, o.replayPath)) return "--replay file";
    if (!o.tracePath.empty() && session::SameFile(o.screenshotPath, o.tracePath)) return "--trace file";
    return nullptr;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Sanitized builds check for leaks at exit. D-Bus (which SDL's video uses) keeps a few buffers
// for the life of the process on purpose; those are not the game's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const desktop::ParsedDesktopOptions parsed = desktop::ParseDesktopOptions(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    desktop::DesktopOptions options = parsed.options;
    if (options.help) {
        if (std::fputs(desktop::DesktopUsage(), stdout) < 0 || std::fflush(stdout) != 0) {
            std::perror("stepfall: cannot write the usage text to standard output");
            return 1;
        }
        return 0;
    }

    session::ParsedScript script;
    std::string scriptText;
    if (!options.scriptPath.empty()) {
        std::string error;
        if (!session::ReadFile(options.scriptPath, scriptText, error)) {
            std::fprintf(stderr, "stepfall: --script: cannot read '%s': %s\n", options.scriptPath.c_str(), error.c_str());
            return 2;
        }
        script = session::ParseScript(scriptText);
        if (!script.ok()) {
            std::fprintf(stderr, "%s\n", script.error.c_str());
            return 2;
        }
    }

    // --replay: the file sets the run; the window shows it at its screen size.
    session::ParsedReplay replay;
    if (!options.replayPath.empty()) {
        std::string text;
        std::string error;
        if (!session::ReadFile(options.replayPath, text, error)) {
            std::fprintf(stderr, "stepfall: --replay: cannot read '%s': %s\n", options.replayPath.c_str(), error.c_str());
            return 2;
        }
        replay = session::ParseReplay(text);
        if (!replay.ok()) {
            std::fprintf(stderr, "stepfall: --replay: %s\n", replay.error.c_str());
            return 2;
        }
        options.game = replay.replay.game;
        options.scene = replay.replay.scene;
        options.seed = replay.replay.seed;
        options.frames = replay.replay.frames;
        options.ads = replay.replay.adsReady;
        // The watcher draws each frame at the replay's screen size; a screenshot keeps the last
        // frame, so its picture takes the size that frame had (the window may have been resized).
        const bool screenshot = !options.screenshotPath.empty();
        if (!options.windowGiven || screenshot) {
            const session::ReplayScreen last = LastScreen(replay.replay);
            options.width = std::max(16, std::min(16384, screenshot ? last.width : replay.replay.screenWidth));
            options.height = std::max(16, std::min(16384, screenshot ? last.height : replay.replay.screenHeight));
        }
        script.commands = std::move(replay.commands);
    }
    const bool replaying = !options.replayPath.empty();

    platform::sdl::FrontEndDef def = FrontEndDefFor(options);
    def.core.watchOnly = replaying;
    def.core.speed = options.speed;
    static_assert(desktop::kMaxReplaySpeed == platform::FrontEndCore::kMaxSpeed);
    // A trace written over the preferences or the script would destroy the game's own input.
    if (const char* clash = TraceClash(options, def)) {
        std::fprintf(stderr, "stepfall: --trace: '%s' is the %s\n", options.tracePath.c_str(), clash);
        return 2;
    }
    if (const char* clash = ScreenshotClash(options, def)) {
        std::fprintf(stderr, "stepfall: --screenshot: '%s' is the %s\n", options.screenshotPath.c_str(), clash);
        return 2;
    }

    desktop::DesktopSession game(options, std::move(script.commands), replaying ? &replay.replay : nullptr);
    std::string error;
    if (!game.OpenTrace(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }

    engine::Engine engine(options.seed);
    platform::sdl::FrontEnd frontEnd(def, session::ContentArt(), session::ContentSynth());
    if (!frontEnd.ok()) {
        if (def.offscreen)
            std::fprintf(stderr, "stepfall: %s\n", frontEnd.error().c_str());
        else
            std::fprintf(stderr, "stepfall: %s (without a display, try --screenshot PATH --frames N)\n",
                         frontEnd.error().c_str());
        return 1;
    }

    // The engine stands now: the session observes it until the engine's teardown.
    const session::EngineHooks hooks(game.play());
    session::RegisterContentScenes(options.game);
    auto& scenes = engine::SceneManager::Current();
    if (!scenes.IsRegistered(options.scene)) {
        std::fprintf(stderr, "stepfall: --scene: no scene named '%s' in the game '%s'\n", options.scene.c_str(),
                     options.game.c_str());
        return 2;
    }
    if (replaying) {
        game.StartReplay(frontEnd);
    } else {
        session::Replay start;
        start.game = options.game;
        start.scene = options.scene;
        start.seed = options.seed;
        start.adsReady = options.ads;
        start.bot = options.bot;
        start.script = scriptText;
        game.StartRecording(std::move(start), desktop::ReplayFolderFor(def.prefsPath), frontEnd);
    }
    if (!scenes.LoadSceneNow(options.scene)) return 1;
    session::PreloadClips();

    if (def.offscreen) {
        long framesRun = 0;
        if (!desktop::RunOffscreen(frontEnd, engine, game, options.frames, options.screenshotPath, error, &framesRun)) {
            std::fprintf(stderr, "stepfall: %s\n", error.c_str());
            return 1;
        }
        std::printf("stepfall: wrote %s after %ld frames\n", options.screenshotPath.c_str(), framesRun);
    } else {
        desktop::WindowLoopDef loop;
        loop.frames = options.frames;
        loop.unpaced = options.unpaced;
        desktop::RunWindow(frontEnd, engine, game, loop);
    }
    game.Finish();
    if (!game.play().trace().Close(error)) {
        std::fprintf(stderr, "stepfall: --trace: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
