#include "app/desktop/WindowLoop.h"

#include "engine/platform/Application.h"
#include "platform/common/FrameStep.h"
#include "platform/common/WholeFrames.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/OffscreenTarget.h"

namespace desktop {
namespace {

using platform::sdl::FramePacer;

constexpr int kIdleWaitMs = 250;  // longest sleep of a paused loop between looks at the window

float Period(int fallbackFrameRate) {
    return 1.0f / static_cast<float>(FramePacer::FramesPerSecond(engine::Application::targetFrameRate(), fallbackFrameRate));
}

// The run is over: the quit notification every component gets, then the last save.
void EndRun(platform::sdl::FrontEnd& frontEnd, engine::Engine& engine) {
    engine.Quit();
    frontEnd.core().Save();
}

}  // namespace

long RunWindow(platform::sdl::FrontEnd& frontEnd, engine::Engine& engine, platform::GameHooks& hooks,
               const WindowLoopDef& def) {
    platform::FrontEndCore& core = frontEnd.core();
    core.SetHooks(hooks);
    platform::FrameStep step(engine, core.stepHooks(), def.frames);
    platform::WholeFrames wholeFrames;
    FramePacer pacer;
    auto fps = [&] { return FramePacer::FramesPerSecond(engine::Application::targetFrameRate(), def.fallbackFrameRate); };
    float delta = Period(def.fallbackFrameRate);
    bool first = true;
    while (true) {
        frontEnd.PollEvents();
        if (frontEnd.quitRequested()) break;
        if (core.paused() || (frontEnd.hidden() && !core.playsUnfocused())) {
            // Nothing runs, so nothing on screen changes but for an event (the pause itself, an
            // exposure, a new size): then show the pause screen, and sleep until the next event.
            if (core.redrawPending() && !frontEnd.hidden()) {
                frontEnd.RefreshScreenSize();
                if (frontEnd.DrawIfChanged()) frontEnd.Present();
            }
            platform::sdl::FrontEnd::WaitForEvent(kIdleWaitMs);
            pacer.Restart();
            wholeFrames.Restart();
            delta = Period(def.fallbackFrameRate);
            continue;
        }
        frontEnd.RefreshScreenSize();
        const float seconds = def.unpaced ? Period(def.fallbackFrameRate) : wholeFrames.Next(delta, fps());
        // A frame that looks like the one on screen is neither drawn nor presented.
        if (!step.Step(seconds, &frontEnd, core.speed())) break;
        delta = def.unpaced ? Period(def.fallbackFrameRate) : pacer.WaitForNextFrame(fps());
        // The first frame makes every texture; its length is not the game's.
        if (first) delta = Period(def.fallbackFrameRate);
        first = false;
    }
    EndRun(frontEnd, engine);
    return step.framesRun();
}

bool RunOffscreen(platform::sdl::FrontEnd& frontEnd, engine::Engine& engine, platform::GameHooks& hooks, long frames,
                  const std::string& pngPath, std::string& error, long* framesRun, int fallbackFrameRate) {
    platform::FrontEndCore& core = frontEnd.core();
    core.SetHooks(hooks);
    platform::FrameStep step(engine, core.stepHooks(), frames);
    while (!frontEnd.quitRequested()) {
        frontEnd.PollEvents();  // only an interrupt (Ctrl+C) arrives here
        if (!step.Step(Period(fallbackFrameRate))) break;
    }
    if (framesRun) *framesRun = step.framesRun();
    frontEnd.RefreshScreenSize();  // a replay may have set another screen since the start
    frontEnd.DrawFrame();
    frontEnd.Present();
    EndRun(frontEnd, engine);
    if (!frontEnd.offscreen()->SavePng(pngPath)) {
        error = frontEnd.offscreen()->error();
        return false;
    }
    return true;
}

}  // namespace desktop
