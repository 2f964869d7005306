/*
 * Decides which display callbacks run a game frame, and how long that frame lasted.
 */
#include "platform/common/FrameClock.h"

namespace platform {

double FrameClock::Tick(double nowMs, int fps) {
    const double periodMs = 1000.0 / (fps > 0 ? fps : 40);
    if (!started_) {
        started_ = true;
        lastMs_ = nowMs;
        dueMs_ = nowMs + periodMs;
        return periodMs / 1000.0;
    }
    if (nowMs + kEarlyMs < dueMs_) return -1.0;
    const double delta = (nowMs - lastMs_) / 1000.0;
    lastMs_ = nowMs;
    // Counted from the due time, not from now, so lateness does not add up: at 40 fps a frame due
    // at 25 ms but run at 33 leaves the next due at 50.
    dueMs_ += periodMs;
    if (nowMs - dueMs_ > periodMs) dueMs_ = nowMs + periodMs;
    return delta;
}

}  // namespace platform
