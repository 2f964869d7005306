/*
 * Reads the clock during static initialisation and again at the first presented frame, then prints
 * the later reading and the difference between the two.
 */
#include "platform/sdl/StartupTiming.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace platform::sdl {
namespace {

using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC on Linux

const Clock::time_point g_started = Clock::now();
bool g_reported = false;

}  // namespace

void StartupTiming::FramePresented() {
    if (g_reported) return;
    // Set before the environment is checked, so the variable is looked up once and later calls
    // return at the first test.
    g_reported = true;
    if (!std::getenv("STEPFALL_TIMING")) return;
    const Clock::time_point now = Clock::now();
    const double monotonic = std::chrono::duration<double>(now.time_since_epoch()).count();
    const double sinceStart = std::chrono::duration<double>(now - g_started).count();
    std::fprintf(stderr, "stepfall: first frame at %.6f s of the monotonic clock, %.3f s after start\n", monotonic,
                 sinceStart);
}

}  // namespace platform::sdl
