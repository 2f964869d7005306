#pragma once

#include "engine/Engine.h"
#include "platform/common/FrameClock.h"
#include "platform/common/FrameStep.h"
#include "platform/web/WebFrontEnd.h"

namespace web {

// The page's frames, from requestAnimationFrame. A game frame runs through the one frame step
// when one is due at Application::targetFrameRate (FrameClock), with the real length of the
// last frame (the engine clamps a stall); the canvas is drawn after it. Paused or hidden, no
// frame runs; a paused page draws the pause screen when something changed. Once the game quits
// the page stays as it is, after the quit notification and the last save.
class PageLoop {
public:
    PageLoop(platform::web::WebFrontEnd& frontEnd, engine::Engine& engine, platform::GameHooks& hooks,
             int fallbackFrameRate = 40);

    // Starts the frames; returns at once (the page calls back).
    void Start();
    // One tick of requestAnimationFrame at `nowMs`; false once the game has quit.
    bool AnimationFrame(double nowMs);
    long framesRun() const { return step_.framesRun(); }

private:
    int FrameRate() const;

    platform::web::WebFrontEnd& frontEnd_;
    engine::Engine& engine_;
    platform::FrameStep step_;
    platform::FrameClock clock_;
    int fallbackFrameRate_;
    bool over_ = false;
};

}  // namespace web
