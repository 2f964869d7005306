// The tween service against tweeny doing the same work, and against a bare struct-of-arrays loop: one eased (quadratic out) float written
// per tween per advance, tweens looping forever so that they keep running. Frames are 16 ms;
// tweeny counts time in integer steps, so it gets 16 steps of a 1000-step tween.
//
// Every Stepfall benchmark reports allocs_per_advance (or allocs_per_start) after warm-up; the
// steady state must not allocate.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/tween/TweenService.h"
// g++ 12 inlines the counter's operator new/delete into callers and then reports the malloc/free
// pair behind them as mismatched; they match by construction. Ignored for the whole file because
// the report lands on the inlined call sites.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include "support/AllocationCounter.h"
#include "support/BlockRatio.h"

namespace {

constexpr float kDelta = 0.016f;
constexpr std::int32_t kDeltaSteps = 16;
constexpr float kDuration = 1.0f;
constexpr std::uint32_t kDurationSteps = 1000;
constexpr int kWarmUpFrames = 200;

using engine::TweenService;

void ReportAllocations(benchmark::State& state, long long before, const char* name) {
    state.counters[name] = static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

// `count` float variables tweened forever, warmed up.
struct StepfallLoops {
    explicit StepfallLoops(std::size_t count) : values(count, 0.0f) {
        for (float& v : values) tweens.To(&v, 1.0f, kDuration).SetLoops(-1);
        for (int i = 0; i < kWarmUpFrames; ++i) Advance();
    }
    void Advance() { tweens.Advance(kDelta, kDelta); }

    TweenService tweens;
    std::vector<float> values;
};

// The same with tweeny, looping by hand.
struct TweenyLoops {
    explicit TweenyLoops(std::size_t count) : values(count, 0.0f) {
        tweens.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            tweens.push_back(tweeny::from(0.0f).to(1.0f).during(kDurationSteps).via(tweeny::easing::quadraticOut));
        }
        for (int i = 0; i < kWarmUpFrames; ++i) Advance();
    }
    void Advance() {
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            tweeny::tween<float>& t = tweens[i];
            if (t.progress() >= 1.0f) t.seek(0.0f, true);  // loop forever
            values[i] = t.step(kDeltaSteps);
        }
    }

    std::vector<tweeny::tween<float>> tweens;
    std::vector<float> values;
};

// The floor: the same work as a bare struct-of-arrays loop, one array per field. Each frame adds
// the delta to a double clock, wraps it at the end of the loop, eases quadratic out and stores
// the float, as the service's short path does for a looping float variable.
struct BareLoops {
    explicit BareLoops(std::size_t count)
        : values(count, 0.0f),
          elapsed(count, 0.0),
          duration(count, kDuration),
          inverseDuration(count, 1.0f / kDuration),
          from(count, 0.0f),
          to(count, 1.0f),
          target(count) {
        for (std::size_t i = 0; i < count; ++i) target[i] = &values[i];
        for (int i = 0; i < kWarmUpFrames; ++i) Advance();
    }
    void Advance() {
        const std::size_t n = values.size();
        for (std::size_t i = 0; i < n; ++i) {
            double e = elapsed[i] + static_cast<double>(kDelta);
            if (e + TweenService::kFinishEpsilon >= duration[i]) e = std::max(0.0, e - duration[i]);
            elapsed[i] = e;
            const float t = std::min(1.0f, static_cast<float>(e) * inverseDuration[i]);
            const float k = t * (2.0f - t);
            *target[i] = from[i] + k * (to[i] - from[i]);
        }
    }

    std::vector<float> values;
    std::vector<double> elapsed;
    std::vector<double> duration;
    std::vector<float> inverseDuration;
    std::vector<float> from;
    std::vector<float> to;
    std::vector<float*> target;
};

template <class Loops>
void BM_Advance(benchmark::State& state) {
    Loops loops(static_cast<std::size_t>(state.range(0)));
    const long long before = AllocationCount();
    for (auto _ : state) {
        loops.Advance();
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before, "allocs_per_advance");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(loops.values.data());
}

void BM_Advance_Stepfall(benchmark::State& state) { BM_Advance<StepfallLoops>(state); }
BENCHMARK(BM_Advance_Stepfall)->Arg(1)->Arg(100)->Arg(10000)->Arg(100000);

void BM_Advance_Tweeny(benchmark::State& state) { BM_Advance<TweenyLoops>(state); }
BENCHMARK(BM_Advance_Tweeny)->Arg(1)->Arg(100)->Arg(10000);

// Both in alternating blocks of one run: `ratio` is the service's advance time over tweeny's.
void BM_AdvanceVsTweeny(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    StepfallLoops stepfall(count);
    TweenyLoops tweeny(count);
    auto ours = [&] {
        stepfall.Advance();
        benchmark::ClobberMemory();
    };
    auto theirs = [&] {
        tweeny.Advance();
        benchmark::ClobberMemory();
    };
    RunBlockRatio(state, count >= 1000 ? 4 : 1000, ours, theirs);
    benchmark::DoNotOptimize(stepfall.values.data());
    benchmark::DoNotOptimize(tweeny.values.data());
}
BENCHMARK(BM_AdvanceVsTweeny)->Arg(1)->Arg(100)->Arg(10000);

// The service against the bare loop in alternating blocks of one run, at a size that stays in the
// first-level cache and at one that does not: `ratio` is the service's advance time over the
// bare loop's.
void BM_AdvanceVsBareLoop(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    StepfallLoops stepfall(count);
    BareLoops bare(count);
    auto ours = [&] {
        stepfall.Advance();
        benchmark::ClobberMemory();
    };
    auto floor = [&] {
        bare.Advance();
        benchmark::ClobberMemory();
    };
    RunBlockRatio(state, count >= 10000 ? 2 : 1000, ours, floor);
    benchmark::DoNotOptimize(stepfall.values.data());
    benchmark::DoNotOptimize(bare.values.data());
}
BENCHMARK(BM_AdvanceVsBareLoop)->Arg(100)->Arg(100000);

// Start a tween and kill it at once (100 tweens already running alongside).
void BM_StartKill_Stepfall(benchmark::State& state) {
    TweenService tweens;
    std::vector<float> running(100, 0.0f);
    for (float& v : running) tweens.To(&v, 1.0f, kDuration).SetLoops(-1);
    float value = 0.0f;
    for (int i = 0; i < 1000; ++i) tweens.To(&value, 1.0f, kDuration).Kill();
    const long long before = AllocationCount();
    for (auto _ : state) {
        engine::Tween t = tweens.To(&value, 1.0f, kDuration).SetEase(engine::Ease::OutQuad);
        t.Kill();
        benchmark::DoNotOptimize(t);
    }
    ReportAllocations(state, before, "allocs_per_start");
}
BENCHMARK(BM_StartKill_Stepfall);

void BM_StartKill_Tweeny(benchmark::State& state) {
    const long long before = AllocationCount();
    for (auto _ : state) {
        auto t = tweeny::from(0.0f).to(1.0f).during(kDurationSteps).via(tweeny::easing::quadraticOut);
        benchmark::DoNotOptimize(t);
    }
    ReportAllocations(state, before, "allocs_per_start");
}
BENCHMARK(BM_StartKill_Tweeny);

// Start 100 tweens of two frames and advance until they all finished; time per tween.
constexpr int kBatch = 100;

void BM_StartFinish_Stepfall(benchmark::State& state) {
    TweenService tweens;
    std::vector<float> values(kBatch, 0.0f);
    auto batch = [&] {
        for (float& v : values) tweens.To(&v, 1.0f, 2.0f * kDelta);
        tweens.Advance(kDelta, kDelta);
        tweens.Advance(kDelta, kDelta);
    };
    for (int i = 0; i < 10; ++i) batch();
    const long long before = AllocationCount();
    for (auto _ : state) {
        batch();
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before, "allocs_per_batch");
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_StartFinish_Stepfall);

void BM_StartFinish_Tweeny(benchmark::State& state) {
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kBatch);
    std::vector<float> values(kBatch, 0.0f);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            tweens.push_back(tweeny::from(0.0f).to(1.0f).during(2u * kDeltaSteps).via(tweeny::easing::quadraticOut));
        }
        for (int frame = 0; frame < 2; ++frame) {
            for (int i = 0; i < kBatch; ++i) values[static_cast<std::size_t>(i)] = tweens[static_cast<std::size_t>(i)].step(kDeltaSteps);
        }
        tweens.clear();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_StartFinish_Tweeny);

// Steady-state mix with no tweeny counterpart: looping shakes, tweens with update callbacks,
// and chains where each completion starts the next tween and delayed call. Must not allocate.
struct Shaken {
    engine::Vec3 position;
};

struct Chain {
    TweenService* tweens = nullptr;
    float value = 0.0f;
    int links = 0;
    void Next() {
        ++links;
        tweens->To(&value, value > 0.5f ? 0.0f : 1.0f, 0.1f).SetEase(engine::Ease::InOutBack).OnComplete([this] {
            tweens->DelayedCall(0.05f, [this] { Next(); });
        });
    }
};

void BM_AdvanceMixed_Stepfall(benchmark::State& state) {
    TweenService tweens;
    constexpr engine::TweenProperty position = engine::MemberProperty<&Shaken::position>();
    std::vector<Shaken> shaken(100);
    std::vector<float> updated(100, 0.0f);
    std::vector<Chain> chains(100);
    int updates = 0;
    for (Shaken& s : shaken) tweens.Shake(position, &s, 0.5f, {0.2f, 0.2f, 0.0f}).SetLoops(-1);
    for (float& v : updated) tweens.To(&v, 1.0f, 0.7f).SetLoops(-1, engine::LoopType::Yoyo).OnUpdate([&updates] { ++updates; });
    for (Chain& c : chains) {
        c.tweens = &tweens;
        c.Next();
    }
    for (int i = 0; i < kWarmUpFrames; ++i) tweens.Advance(kDelta, kDelta);
    const long long before = AllocationCount();
    for (auto _ : state) {
        tweens.Advance(kDelta, kDelta);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before, "allocs_per_advance");
    state.counters["active"] = tweens.ActiveCount();
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_AdvanceMixed_Stepfall);

}  // namespace

BENCHMARK_MAIN();
