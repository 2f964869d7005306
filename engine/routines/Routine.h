#pragma once
#include <cstdint>
#include <utility>

#include "engine/routines/Coroutine.h"

namespace engine {

class RoutineScheduler;

// The return type of a frame routine: a coroutine that waits for frames or seconds.
//   engine::Routine Blink() {
//       co_await engine::WaitForSeconds{0.5f};
//       co_await Fade();  // a child routine runs to its end before this one continues
//   }
// A Routine does nothing until it is handed to RoutineScheduler::Start (or awaited by a running
// routine); until then it owns its coroutine frame and destroys it if dropped.
class Routine {
public:
    class promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    class promise_type {
    public:
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        // Stays suspended at the end: the scheduler (or the awaiting parent) destroys the frame.
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // An exception that escapes a routine is logged and stops it (and the routines awaiting
        // it); it never reaches the frame loop.
        void unhandled_exception() noexcept;

    private:
        friend class Routine;
        friend class RoutineScheduler;

        RoutineScheduler* scheduler_ = nullptr;  // set when started or awaited
        std::uint32_t slot_ = 0;                 // the scheduler's record of the outermost routine
        Handle parent_;                          // the routine awaiting this one, if any
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Awaiting a routine from a running one runs it to its end first.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

}  // namespace engine
