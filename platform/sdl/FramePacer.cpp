/*
 * Paces frames against a running due time, so the work done in a frame counts towards its period
 * and small delays do not add up. Restart sets the starting point for both the due time and the
 * measured frame length.
 */
#include "platform/sdl/FramePacer.h"

#include <thread>

namespace platform::sdl {

FramePacer::Clock::time_point FramePacer::NextDue(Clock::time_point due, Clock::time_point now,
                                                  Clock::duration period) {
    const Clock::time_point next = due + period;
    // With a 25 ms period and a last due time of 100, a call at 140 keeps 125 and starts at once
    // to catch up; at 160 it is over a period late, so the schedule restarts from 160.
    return now - next > period ? now : next;
}

int FramePacer::FramesPerSecond(int target, int fallback) { return target > 0 ? target : fallback; }

void FramePacer::Restart() { due_ = lastStart_ = Clock::now(); }

float FramePacer::WaitForNextFrame(int fps) {
    // Divides by fps unchecked, so it must be above zero; FramesPerSecond replaces a target that
    // is not.
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    due_ = NextDue(due_, Clock::now(), period);
    // sleep_until ends in nanosleep: the thread gives up the core until the frame is due.
    std::this_thread::sleep_until(due_);
    const Clock::time_point start = Clock::now();
    const float seconds = std::chrono::duration<float>(start - lastStart_).count();
    lastStart_ = start;
    return seconds;
}

void FramePacer::Sleep(double seconds) {
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace platform::sdl
