#include <gtest/gtest.h>

#include <cmath>

#include "platform/common/FrameClock.h"

namespace {

using platform::FrameClock;

struct Ticks {
    int frames = 0;
    double seconds = 0.0;  // sum of the deltas of the frames that ran
    double longest = 0.0;
};

// Ticks the clock like a display at `hz` (with an alternating jitter of `jitterMs`) from
// `fromMs` for `forMs`.
Ticks Display(FrameClock& clock, double hz, double fromMs, double forMs, double jitterMs = 0.0) {
    Ticks run;
    const double period = 1000.0 / hz;
    for (int i = 0; i * period < forMs; ++i) {
        const double now = fromMs + i * period + (i % 2 == 0 ? jitterMs : -jitterMs);
        const double delta = clock.Tick(now, 40);
        if (delta < 0.0) continue;
        ++run.frames;
        run.seconds += delta;
        run.longest = std::fmax(run.longest, delta);
    }
    return run;
}

TEST(FrameClock, RunsFortyFramesASecondOnAnyFastDisplay) {
    struct Case {
        double hz;
        double jitterMs;
        int frames;
    };
    const Case cases[] = {{60, 0, 40}, {60, 1.5, 40}, {120, 0, 40}, {144, 0.5, 40}, {90, 0, 40}, {30, 0, 30}};
    for (const Case& c : cases) {
        FrameClock clock;
        const Ticks run = Display(clock, c.hz, 1000.0, 1000.0, c.jitterMs);
        EXPECT_NEAR(run.frames, c.frames, 1) << c.hz << " Hz";
        // The deltas add up to the time that passed (less the first frame's one period).
        EXPECT_NEAR(run.seconds, 1.0, 1.5 / c.hz + 0.026) << c.hz << " Hz";
        EXPECT_LT(run.longest, 2.0 / c.hz + 0.026) << c.hz << " Hz";
    }
}

TEST(FrameClock, FirstTickRunsAFrameOfOnePeriodAndTheNextWaits) {
    FrameClock clock;
    EXPECT_DOUBLE_EQ(clock.Tick(5000.0, 40), 0.025);
    EXPECT_LT(clock.Tick(5010.0, 40), 0.0) << "10 ms in: not due";
    EXPECT_NEAR(clock.Tick(5024.0, 40), 0.024, 1e-9) << "within the early allowance";
    EXPECT_LT(clock.Tick(5040.0, 40), 0.0);
    EXPECT_NEAR(clock.Tick(5050.0, 40), 0.026, 1e-9);
}

TEST(FrameClock, AStallIsOneLongFrameThenTheRateResumesWithoutABurst) {
    FrameClock clock;
    Display(clock, 60, 0.0, 500.0);
    // Nothing for two seconds (a long garbage collection, a page in the background).
    const double stalled = clock.Tick(2500.0, 40);
    EXPECT_GT(stalled, 1.9) << "the long frame is reported as it was; the engine clamps it";
    const Ticks after = Display(clock, 60, 2500.0 + 1000.0 / 60, 500.0);
    EXPECT_NEAR(after.frames, 20, 1) << "no frames rushed to catch up";
    EXPECT_LT(after.longest, 0.04);
}

TEST(FrameClock, RestartMakesTheNextFrameOnePeriodLong) {
    FrameClock clock;
    Display(clock, 60, 0.0, 200.0);
    clock.Restart();
    EXPECT_DOUBLE_EQ(clock.Tick(60000.0, 40), 0.025) << "a hidden page's time is not a frame's";
    EXPECT_DOUBLE_EQ(clock.Tick(60020.0, 0), -1.0) << "no target: 40 per second";
}

}  // namespace
