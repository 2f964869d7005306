#pragma once

namespace platform::sdl {

// With the environment variable STEPFALL_TIMING set (to anything), the first frame put on
// screen (or, offscreen, drawn) prints one line on standard error:
//   stepfall: first frame at 12345.678901 s of the monotonic clock, 0.183 s after start
// "start" is the program's start (its static initialisation, before main); the monotonic
// clock's reading lets a caller that noted the clock before starting the process work out the
// time from there (scripts/startup-time.py).
class StartupTiming {
public:
    // Call after each frame is presented; prints on the first call only.
    static void FramePresented();
};

}  // namespace platform::sdl
