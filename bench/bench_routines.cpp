// The frame routine step with 100 routines that each wait for the next frame in a loop:
// time per Resume, and heap allocations per Resume once running (must be 0). The peer is the
// floor for any scheduler: the same loop bodies as bare C++20 coroutines, resumed from a
// vector of handles.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/routines/RoutineScheduler.h"
// g++ 12 inlines the counter's operator new/delete into callers and then reports the
// malloc/free pair behind them as mismatched; they are matched by construction.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include "support/AllocationCounter.h"
#include "support/BlockRatio.h"

namespace {

engine::Routine EveryFrame(long long* ticks) {
    for (;;) {
        ++*ticks;
        co_await engine::WaitForNextFrame{};
    }
}

engine::Routine EveryTwentiethSecond(long long* ticks) {
    for (;;) {
        ++*ticks;
        co_await engine::WaitForSeconds{0.05f};
    }
}

// A scheduler running `count` routines made by Make, stepped at 60 frames per second.
template <engine::Routine (*Make)(long long*)>
struct Scheduled {
    explicit Scheduled(int count) {
        scheduler.SetTime(0.0, 0.0, 0);
        for (int i = 0; i < count; ++i) scheduler.Start(Make(&ticks));
    }
    void Step() {
        ++frame;
        time += 1.0 / 60.0;
        scheduler.SetTime(time, time, frame);
        scheduler.Resume(time, time, frame);
    }

    long long ticks = 0;
    engine::RoutineScheduler scheduler;
    double time = 0.0;
    std::uint64_t frame = 0;
};

template <engine::Routine (*Make)(long long*)>
void BM_Resume(benchmark::State& state) {
    Scheduled<Make> routines(static_cast<int>(state.range(0)));
    for (int i = 0; i < 10; ++i) routines.Step();  // warm-up
    const long long before = AllocationCount();
    for (auto _ : state) routines.Step();
    state.counters["allocs_per_resume"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["routines"] = routines.scheduler.RunningCount();
    benchmark::DoNotOptimize(routines.ticks);
}
BENCHMARK_TEMPLATE(BM_Resume, EveryFrame)->Arg(100);
BENCHMARK_TEMPLATE(BM_Resume, EveryTwentiethSecond)->Arg(100);

// A coroutine with nothing but suspension: what the compiler alone costs per resume.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() noexcept {
            return {engine::coro::coroutine_handle<promise_type>::from_promise(*this)};
        }
        engine::coro::suspend_always initial_suspend() noexcept { return {}; }
        engine::coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {}
    };
    engine::coro::coroutine_handle<promise_type> handle;
};

BareCoroutine BareEveryFrame(long long* ticks) {
    for (;;) {
        ++*ticks;
        co_await engine::coro::suspend_always{};
    }
}

void BM_BareCoroutineResume(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    long long ticks = 0;
    std::vector<engine::coro::coroutine_handle<BareCoroutine::promise_type>> handles;
    for (int i = 0; i < count; ++i) handles.push_back(BareEveryFrame(&ticks).handle);
    auto step = [&] {
        for (auto handle : handles) handle.resume();
    };
    for (int i = 0; i < 10; ++i) step();  // warm-up
    const long long before = AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(handles.data());
        step();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_resume"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    for (auto handle : handles) handle.destroy();
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_BareCoroutineResume)->Arg(100);

// The scheduler's step against the bare resumes, in alternating blocks of one run: `ratio` is
// the time of a Resume of `count` next-frame routines over that of `count` bare resumes.
void BM_ResumeVsBareCoroutine(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scheduled<EveryFrame> routines(count);
    std::vector<engine::coro::coroutine_handle<BareCoroutine::promise_type>> handles;
    for (int i = 0; i < count; ++i) handles.push_back(BareEveryFrame(&routines.ticks).handle);
    auto step = [&] { routines.Step(); };
    auto bare = [&] {
        benchmark::DoNotOptimize(handles.data());
        for (auto handle : handles) handle.resume();
        benchmark::ClobberMemory();
    };
    RunBlockRatio(state, 50, step, bare);
    for (auto handle : handles) handle.destroy();
    benchmark::DoNotOptimize(routines.ticks);
}
BENCHMARK(BM_ResumeVsBareCoroutine)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
