#pragma once

#include "engine/Engine.h"
#include "platform/common/FrameClock.h"
#include "platform/common/FrameStep.h"
#include "platform/common/WholeFrames.h"
#include "platform/web/WebFrontEnd.h"

namespace web {

// The page's frames, from requestAnimationFrame. A game frame runs through the one frame step
// when one is due at Application::targetFrameRate (FrameClock), with the real length of the
// last frame (the engine clamps a stall); the canvas is drawn after it. Paused or hidden, no
// frame runs; a paused page draws the pause screen when something changed. Once the game quits
// the page stays as it is, after the quit notification and the last save. The game's time goes
// in whole target frames (WholeFrames), as in the window, so that a recording is the usual frame
// over and over. Watching a replay, a due tick runs the core's speed in frames, the page hears
// how far the replay is (sf_watch_progress), and after the last frame (`frameLimit`) the
// picture stays, without a quit.
class PageLoop {
public:
    PageLoop(platform::web::WebFrontEnd& frontEnd, engine::Engine& engine, platform::GameHooks& hooks,
             long frameLimit = -1, int fallbackFrameRate = 40);

    // Starts the frames; returns at once (the page calls back).
    void Start();
    // One tick of requestAnimationFrame at `nowMs`; false once the game has quit.
    bool AnimationFrame(double nowMs);
    long framesRun() const { return step_.framesRun(); }
    // Watching: tells the page how far the replay is.
    void ReportWatch() const;

private:
    int FrameRate() const;

    platform::web::WebFrontEnd& frontEnd_;
    engine::Engine& engine_;
    platform::FrameStep step_;
    platform::FrameClock clock_;
    platform::WholeFrames wholeFrames_;
    long frameLimit_;
    int fallbackFrameRate_;
    bool over_ = false;
};

}  // namespace web
