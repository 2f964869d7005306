/*
 * Rounds each measured frame time to whole periods and carries the difference in owed_ to the next
 * call.
 */
#include "platform/common/WholeFrames.h"

#include <algorithm>
#include <cmath>

namespace platform {

float WholeFrames::Next(float measured, int fps) {
    const float period = 1.0f / static_cast<float>(fps > 0 ? fps : 40);
    owed_ += std::max(0.0f, measured);
    // At 40 fps, 0.04 s with nothing owed is 1.6 periods, rounded to 2: the game gets 0.05 s and
    // owed_ becomes -0.01.
    double periods = std::floor(owed_ / period + 0.5);
    if (periods > kMaxPeriods) {
        periods = kMaxPeriods;
        owed_ = periods * period;  // a stall: the rest is not owed
    }
    periods = std::max(1.0, periods);
    owed_ = std::clamp(owed_ - periods * period, -static_cast<double>(period), static_cast<double>(period));
    return static_cast<float>(periods) * period;
}

}  // namespace platform
