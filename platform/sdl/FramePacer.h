#pragma once
#include <chrono>

namespace platform::sdl {

// Keeps the loop at a target frame rate by sleeping until each frame's start time, never by
// spinning. A loop that falls more than a frame behind starts counting again from now rather
// than rushing frames to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The start time of the frame after one that was due at `due`, seen at `now`, with
    // frames `period` apart: due + period, or `now` when that is already a frame behind.
    static Clock::time_point NextDue(Clock::time_point due, Clock::time_point now, Clock::duration period);
    // Frames per second from the application's target; 0 or less picks `fallback`.
    static int FramesPerSecond(int target, int fallback = 40);

    // Starts counting at now.
    void Restart();
    // Sleeps until the next frame is due at `fps` frames per second; returns the real seconds
    // since the previous call (or Restart), the length of the frame that just ended.
    float WaitForNextFrame(int fps);
    // Sleeps for `seconds` (an idle loop's wait).
    static void Sleep(double seconds);

private:
    Clock::time_point due_ = Clock::now();
    Clock::time_point lastStart_ = Clock::now();
};

}  // namespace platform::sdl
