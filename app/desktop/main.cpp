// stepfall: the desktop game (docs/desktop.md).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/desktop/DesktopSession.h"
#include "app/desktop/DesktopUsage.h"
#include "app/desktop/WindowLoop.h"
#include "app/session/ContentAssets.h"
#include "app/session/EngineHooks.h"
#include "app/session/OpenRun.h"
#include "app/session/RunFlags.h"
#include "engine/scene/SceneManager.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/PrefsLocation.h"

namespace {

static_assert(session::kMaxReplaySpeed == platform::FrontEndCore::kMaxSpeed);

// The screen size of a replay's last frame.
session::ReplayScreen LastScreen(const session::Replay& replay) {
    session::ReplayScreen last{0, replay.screenWidth, replay.screenHeight};
    for (const session::ReplayScreen& s : replay.screens)
        if (s.frame < replay.frames) last = s;
    return last;
}

platform::sdl::FrontEndDef FrontEndDefFor(const session::OpenedRun& run) {
    const session::RunSpec& s = run.runSpec;
    platform::sdl::FrontEndDef def;
    // The watcher draws each frame at the replay's screen size (OpenRun put it in the RunSpec unless
    // --window was given); a screenshot keeps the last frame, so its picture takes the size that
    // frame had (the window may have been resized). A replay's size may be beyond a window's.
    int width = s.screenWidth;
    int height = s.screenHeight;
    if (run.replay && !s.screenshotPath.empty()) {
        const session::ReplayScreen last = LastScreen(*run.replay);
        width = last.width;
        height = last.height;
    }
    def.window.width = std::clamp(width, 16, 16384);
    def.window.height = std::clamp(height, 16, 16384);
    def.window.fullscreen = s.fullscreen;
    def.offscreen = !s.screenshotPath.empty();
    def.audio = s.audio;
    def.core.ads.enabled = s.adsReady;
    def.prefsPath = s.prefsPath;
    // A bot run with --frames N must end after N frames; a watched replay pauses as a game does.
    def.core.playsUnfocused = s.bot && !run.replay;
    def.vSync = !s.unpaced;
    def.core.escapePauses = content::Game(s.game).escapePauses;
    def.core.watchOnly = run.replay.has_value();
    def.core.speed = s.speed;
    return def;
}

// What the recorder keeps of how the run started (the rest it records as the run goes).
session::Replay RecordingStart(const session::OpenedRun& run) {
    const session::RunSpec& s = run.runSpec;
    session::Replay start;
    start.game = s.game;
    start.scene = s.scene;
    start.seed = s.seed;
    start.adsReady = s.adsReady;
    start.bot = s.bot;
    start.script = run.scriptText;
    return start;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Sanitized builds check for leaks at exit. D-Bus (which SDL's video uses) keeps a few buffers
// for the life of the process on purpose; those are not the game's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    session::ParsedRunSpec parsed = session::ParseRunSpec(args, session::DesktopFlags());
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    session::RunSpec& runSpec = parsed.runSpec;
    if (runSpec.help) {
        if (std::fputs(desktop::DesktopUsage(), stdout) < 0 || std::fflush(stdout) != 0) {
            std::perror("stepfall: cannot write the usage text to standard output");
            return 1;
        }
        return 0;
    }
    // A window keeps the player's progress in the usual place; a screenshot starts from nothing
    // unless asked, so that it shows the same picture every time.
    if (runSpec.prefsPath.empty() && runSpec.screenshotPath.empty() && runSpec.replayPath.empty()) {
        runSpec.prefsPath = platform::sdl::DefaultPrefsPath();
        if (runSpec.prefsPath.empty()) std::fputs("stepfall: no HOME: progress is not saved\n", stderr);
    }

    // --replay: the file sets the run; the window shows it at its screen size.
    session::OpenedRun run = session::OpenRun(std::move(runSpec), session::DesktopFlags());
    if (!run.ok()) {
        std::fprintf(stderr, "%s\n", run.error.c_str());
        return 2;
    }
    const session::RunSpec& s = run.runSpec;
    const platform::sdl::FrontEndDef def = FrontEndDefFor(run);

    desktop::DesktopSession game(run);
    std::string error;
    if (!game.OpenTrace(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }

    engine::Engine engine(s.seed);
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
    if (run.replay)
        game.StartReplay(frontEnd);
    else
        game.StartRecording(RecordingStart(run), desktop::ReplayFolderFor(def.prefsPath), frontEnd);
    if (!engine::SceneManager::Current().LoadSceneNow(s.scene)) return 1;
    session::PreloadClips();

    if (def.offscreen) {
        long framesRun = 0;
        if (!desktop::RunOffscreen(frontEnd, engine, game, s.frames, s.screenshotPath, error, &framesRun)) {
            std::fprintf(stderr, "stepfall: %s\n", error.c_str());
            return 1;
        }
        std::printf("stepfall: wrote %s after %ld frames\n", s.screenshotPath.c_str(), framesRun);
    } else {
        desktop::WindowLoopDef loop;
        loop.frames = s.frames;
        loop.unpaced = s.unpaced;
        desktop::RunWindow(frontEnd, engine, game, loop);
    }
    game.Finish();
    if (!game.play().trace().Close(error)) {
        std::fprintf(stderr, "stepfall: --trace: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
