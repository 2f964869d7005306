/*
 * Advances the game in batches, keeping the frame count and the quit between calls, so a run that
 * has ended stays ended.
 */
#include "platform/common/FrameStep.h"

#include "engine/platform/Application.h"

namespace platform {

bool FrameStep::Step(float seconds, FrameView* view, int count) {
    presented_ = false;
    if (quit_ || AtLimit()) return false;
    for (int i = 0; i < count; ++i) {
        if (!hooks_.BeforeFrame(frames_)) {
            quit_ = true;
            return false;
        }
        engine_.Frame(hooks_.FrameLength(seconds));
        hooks_.AfterFrame(frames_);
        // Counted before the quit check: the frame the game quits in counts, one BeforeFrame
        // refuses does not.
        ++frames_;
        if (engine::Application::quitRequested()) {
            quit_ = true;
            return false;
        }
        // With limit 3 and `count` 5, a new run returns here after its third frame, quit_ still
        // false.
        if (AtLimit()) return false;
    }
    if (view && view->DrawIfChanged()) {
        view->Present();
        presented_ = true;
    }
    return true;
}

}  // namespace platform
