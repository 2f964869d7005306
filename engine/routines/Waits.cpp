#include "engine/routines/Waits.h"

#include <cmath>

#include "engine/routines/RoutineScheduler.h"


namespace engine {

double SecondsFromFloat(float seconds) {
    const double exact = seconds;
    const double magnitude = std::fabs(exact);
    if (!(magnitude >= 1e-6 && magnitude < 1e7)) return exact;
    // Round to 7 significant digits; keep that only if it is still the same float. The scale
    // is 10^(6 - floor(log10(magnitude))), found by a short loop rather than log10 and pow:
    // a routine may start a timed wait every frame.
    double scale = 1.0;
    for (double bound = 1e6; magnitude < bound; bound /= 10.0) scale *= 10.0;
    const double decimal = std::round(exact * scale) / scale;
    return static_cast<float>(decimal) == seconds ? decimal : exact;
}

// Out of line on purpose: clang 14 (em++) crashes splitting some coroutines when these are
// inlined into them. Native builds have the next-frame wait inline (RoutineScheduler.h).
#if !ENGINE_ROUTINE_WAIT_INLINE
void WaitForNextFrame::await_suspend(Routine::Handle routine) const noexcept {
    RoutineScheduler::BeginNextFrameWait(routine);
}
#endif

void WaitForSeconds::await_suspend(Routine::Handle routine) const noexcept {
    RoutineScheduler::BeginWait(routine, RoutineWait::GameSeconds, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const noexcept {
    RoutineScheduler::BeginWait(routine, RoutineWait::RealSeconds, seconds);
}

}  // namespace engine
