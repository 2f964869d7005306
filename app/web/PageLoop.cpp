#include "app/web/PageLoop.h"

#include <emscripten/html5.h>

#include "engine/platform/Application.h"
#include "platform/web/Bridge.h"

namespace web {
namespace {

EM_BOOL OnAnimationFrame(double nowMs, void* user) { return static_cast<PageLoop*>(user)->AnimationFrame(nowMs); }

}  // namespace

PageLoop::PageLoop(platform::web::WebFrontEnd& frontEnd, engine::Engine& engine, platform::GameHooks& hooks,
                   long frameLimit, int fallbackFrameRate)
    : frontEnd_(frontEnd), engine_(engine), step_(engine, frontEnd.core().stepHooks(), frameLimit), frameLimit_(frameLimit),
      fallbackFrameRate_(fallbackFrameRate) {
    frontEnd.core().SetHooks(hooks);
}

void PageLoop::Start() {
    frontEnd_.Listen();
    clock_.Restart();
    emscripten_request_animation_frame_loop(OnAnimationFrame, this);
}

int PageLoop::FrameRate() const {
    const int target = engine::Application::targetFrameRate();
    return target > 0 ? target : fallbackFrameRate_;
}

void PageLoop::ReportWatch() const {
    const platform::FrontEndCore& core = frontEnd_.core();
    if (core.watchOnly())
        sf_watch_progress(static_cast<double>(step_.framesRun()), static_cast<double>(frameLimit_), core.speed(),
                          core.paused() ? 1 : 0);
}

bool PageLoop::AnimationFrame(double nowMs) {
    if (over_) return false;
    platform::FrontEndCore& core = frontEnd_.core();
    // Awake while the game asks for it (a run in play), never while paused or hidden.
    frontEnd_.KeepScreenOn(!core.paused() && !core.hidden() && engine::Application::keepScreenOn());
    ReportWatch();
    if (core.paused() || core.hidden()) {
        wholeFrames_.Restart();
        if (core.redrawPending() && !core.hidden()) {
            frontEnd_.RefreshScreenSize();
            if (frontEnd_.DrawIfChanged()) frontEnd_.Present();
        }
        core.TakeRedraw();
        clock_.Restart();
        return true;
    }
    const double delta = clock_.Tick(nowMs, FrameRate());
    if (delta < 0.0) return true;
    frontEnd_.RefreshScreenSize(FrameRate());
    const double start = sf_now_ms();
    const float seconds = wholeFrames_.Next(static_cast<float>(delta), FrameRate());
    if (!step_.Step(seconds, &frontEnd_, core.speed())) {
        if (!step_.quit()) {
            // The frames asked for have run (a replay's end): the last one stays on screen.
            over_ = true;
            if (frontEnd_.DrawIfChanged()) frontEnd_.Present();
            ReportWatch();
            return false;
        }
        // The game is over for good: the quit notification, the last save; the page stays as it is.
        over_ = true;
        frontEnd_.KeepScreenOn(false);
        engine_.Quit();
        core.Save();
        return false;
    }
    const double drawStart = frontEnd_.drawStartMs();
    sf_frame_drawn(static_cast<double>(step_.framesRun()), drawStart - start, sf_now_ms() - drawStart);
    // The first frame rasterizes the sprites it draws; its length is not the game's.
    if (step_.framesRun() == 1) clock_.Restart();
    return true;
}

}  // namespace web
