#pragma once

#include "engine/Engine.h"
#include "platform/common/GameHooks.h"

namespace platform {

// What shows the game's frames: a window, an offscreen picture, the page's canvas.
class FrameView {
public:
    virtual ~FrameView() = default;
    // Draws the scenes and the overlays, unless the frame would look exactly like the one on
    // screen; true when it drew.
    virtual bool DrawIfChanged() = 0;
    // Puts what DrawIfChanged drew on screen.
    virtual void Present() = 0;
    // A scene was loaded (its sprites are new).
    virtual void SceneLoaded() {}
};

// The one frame step of every front end and the headless runner: advance the game, draw if
// changed, present. Each game frame runs between the hooks' BeforeFrame and AfterFrame, as long
// as the hooks' FrameLength says (a replay's recorded length; else the length asked for).
class FrameStep {
public:
    // `frameLimit`: the run ends once that many frames ran (negative: no limit).
    FrameStep(engine::Engine& engine, GameHooks& hooks, long frameLimit = -1)
        : engine_(engine), hooks_(hooks), limit_(frameLimit) {}

    // Runs up to `count` game frames (a watching speed; the run's end stops it early) of
    // `seconds` each, then, while the run goes on, has `view` (when given) draw if changed and
    // present. False once the run is over: the hooks refused a frame, the game asked to quit,
    // or the frame limit was reached; nothing is drawn then.
    bool Step(float seconds, FrameView* view = nullptr, int count = 1);

    long framesRun() const { return frames_; }
    // Whether the run ended because the game quit (not at the frame limit).
    bool quit() const { return quit_; }
    // Whether the last step presented a frame.
    bool presented() const { return presented_; }

private:
    bool AtLimit() const { return limit_ >= 0 && frames_ >= limit_; }

    engine::Engine& engine_;
    GameHooks& hooks_;
    long limit_;
    long frames_ = 0;
    bool quit_ = false;
    bool presented_ = false;
};

}  // namespace platform
