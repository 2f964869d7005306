/*
 * Passes a routine's escaped exceptions and child awaits to the scheduler, which picks what
 * resumes next.
 */
#include "engine/routines/Routine.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
#if defined(__cpp_exceptions)
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an exception");
    }
#endif
    // Only marks the slot: this frame is still executing, so ContinueRun destroys it, with any
    // awaiting parents, once resume() returns.
    RoutineScheduler::Fail(Handle::from_promise(*this));
}

bool Routine::await_suspend(Handle parent) noexcept {
    RoutineScheduler::EnterChild(parent, handle_);
    return true;  // back to the scheduler, which resumes the child next
}

}  // namespace engine
