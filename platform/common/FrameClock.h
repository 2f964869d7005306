#pragma once

namespace platform {

// Paces game frames from a display callback that runs at the display's own rate
// (requestAnimationFrame at 60, 90 or 120 Hz; slower when the machine is busy). Each callback
// asks Tick with its timestamp; a game frame runs only when one is due at the target rate.
// Frames are due a period apart; a callback up to kEarlyMs early still counts, so that a
// 60 Hz display's ticks that jitter around a due time do not skip it. A clock that falls more
// than a period behind (a stall, a hidden page) starts counting again from now rather than
// rushing frames to catch up; the long frame's delta is reported as it was, and the engine
// clamps it like every other stall.
class FrameClock {
public:
    static constexpr double kEarlyMs = 2.0;

    // The length in seconds of the frame that ended at `nowMs` (milliseconds, any origin,
    // never going back) when a game frame is due at `fps` frames per second; a negative value
    // when none is due yet. The first tick after Restart is due, and lasts one period.
    double Tick(double nowMs, int fps);
    // Forgets the past: the next tick starts a frame of one period (after a pause or a hide).
    void Restart() { started_ = false; }

private:
    bool started_ = false;
    double dueMs_ = 0.0;
    double lastMs_ = 0.0;
};

}  // namespace platform
