#pragma once
#include <type_traits>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineWait.h"

#if defined(__EMSCRIPTEN__)
#define ENGINE_ROUTINE_WAIT_INLINE 0
#else
#define ENGINE_ROUTINE_WAIT_INLINE 1
#endif

namespace engine {

// The double a float literal stands for: 0.2f waits 0.2 s, not 0.2000000030 s, so a wait
// lands on the frame its decimal value says. Floats needing more than 7 digits stay exact.
double SecondsFromFloat(float seconds);

namespace detail {
template <class Seconds>
double ToSeconds(Seconds seconds) {
    if constexpr (std::is_same_v<Seconds, float>)
        return SecondsFromFloat(seconds);
    else
        return static_cast<double>(seconds);
}
}  // namespace detail

// Resumes the routine in the next frame's routine step.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    // Inline (in RoutineScheduler.h) where the compiler allows: clang 14 (em++) crashes
    // splitting some coroutines that have it inlined, so there it stays in Waits.cpp.
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of game time (scaled, frozen at time scale 0) have passed.
struct WaitForSeconds {
    template <class Seconds>
        requires std::is_arithmetic_v<Seconds>
    WaitForSeconds(Seconds s) : seconds(detail::ToSeconds(s)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}

    double seconds;  // s
};

// Resumes once this many seconds of real (unscaled) time have passed.
struct WaitForSecondsRealtime {
    template <class Seconds>
        requires std::is_arithmetic_v<Seconds>
    WaitForSecondsRealtime(Seconds s) : seconds(detail::ToSeconds(s)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}

    double seconds;  // s
};

}  // namespace engine

#if ENGINE_ROUTINE_WAIT_INLINE
#include "engine/routines/RoutineScheduler.h"  // the inline await_suspend
#endif
