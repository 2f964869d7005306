// Raising an engine::Event against the two things it replaces: a hand-written loop of function
// pointers over the same handlers, and Boost.Signals2. Handlers are out-of-line member
// functions doing one add, so the figures are dispatch cost.
#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <vector>

#include "engine/events/Event.h"
// g++ 12 inlines the counter's operator new/delete into callers and then reports the
// malloc/free pair behind them as mismatched; they are matched by construction.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include "support/AllocationCounter.h"
#include "support/BlockRatio.h"

namespace {

struct Handler {
    long long sum = 0;
    [[gnu::noinline]] void OnValue(int value) {
        sum += value;
        benchmark::DoNotOptimize(sum);
    }
};

// The hand-written dispatch: a function pointer per handler that forwards to the member.
struct PlainHandler {
    void (*call)(void*, int);
    void* target;
};
void CallOnValue(void* target, int value) { static_cast<Handler*>(target)->OnValue(value); }

// One shared set of handlers per size, so every variant calls the same functions.
std::vector<Handler>& Handlers(int count) {
    static std::vector<Handler> handlers(64);
    (void)count;
    return handlers;
}

void SetAllocationCounter(benchmark::State& state, long long before, long long raises) {
    state.counters["allocs_per_raise"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(raises > 0 ? raises : 1);
}

void BM_EventRaise(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto& handlers = Handlers(count);
    engine::Event<int> event{"Bench.Raise"};
    for (int i = 0; i < count; ++i) event.Subscribe(&handlers[i], &Handler::OnValue);
    event.Raise(1);  // warm-up
    const long long before = AllocationCount();
    int value = 0;
    for (auto _ : state) {
        event.Raise(value);
        benchmark::ClobberMemory();
        value ^= 1;
    }
    SetAllocationCounter(state, before, state.iterations());
    event.Clear();
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(4)->Arg(16);

// The same with the method bound at compile time (Subscribe<&Handler::OnValue>(target)).
void BM_EventRaiseBound(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto& handlers = Handlers(count);
    engine::Event<int> event{"Bench.RaiseBound"};
    for (int i = 0; i < count; ++i) event.Subscribe<&Handler::OnValue>(&handlers[i]);
    event.Raise(1);
    const long long before = AllocationCount();
    int value = 0;
    for (auto _ : state) {
        event.Raise(value);
        benchmark::ClobberMemory();
        value ^= 1;
    }
    SetAllocationCounter(state, before, state.iterations());
    event.Clear();
}
BENCHMARK(BM_EventRaiseBound)->Arg(1)->Arg(4)->Arg(16);

void BM_FunctionPointerLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto& handlers = Handlers(count);
    std::vector<PlainHandler> list;
    for (int i = 0; i < count; ++i) list.push_back({&CallOnValue, &handlers[i]});
    const long long before = AllocationCount();
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.data());
        for (const PlainHandler& h : list) h.call(h.target, value);
        benchmark::ClobberMemory();
        value ^= 1;
    }
    SetAllocationCounter(state, before, state.iterations());
}
BENCHMARK(BM_FunctionPointerLoop)->Arg(1)->Arg(4)->Arg(16);

// A loop of member-function pointers: one indirect call per handler, the floor for any
// run-time list of (object, method) pairs.
void BM_MemberPointerLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto& handlers = Handlers(count);
    struct Entry {
        Handler* target;
        void (Handler::*method)(int);
    };
    std::vector<Entry> list;
    for (int i = 0; i < count; ++i) list.push_back({&handlers[i], &Handler::OnValue});
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.data());
        for (const Entry& e : list) (e.target->*e.method)(value);
        benchmark::ClobberMemory();
        value ^= 1;
    }
}
BENCHMARK(BM_MemberPointerLoop)->Arg(1)->Arg(4)->Arg(16);

// The same delegates the event stores, called from a plain vector: the delegate's own dispatch
// cost without the event's bookkeeping (snapshot rules, observer check).
void BM_DelegateLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto& handlers = Handlers(count);
    std::vector<engine::Delegate<void(int)>> list;
    for (int i = 0; i < count; ++i) list.emplace_back(&handlers[i], &Handler::OnValue);
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.data());
        for (const auto& d : list) d(value);
        benchmark::ClobberMemory();
        value ^= 1;
    }
}
BENCHMARK(BM_DelegateLoop)->Arg(1)->Arg(4)->Arg(16);

void BM_Signals2Raise(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto& handlers = Handlers(count);
    boost::signals2::signal<void(int)> signal;
    for (int i = 0; i < count; ++i) {
        Handler* h = &handlers[i];
        signal.connect([h](int v) { h->OnValue(v); });
    }
    signal(1);
    const long long before = AllocationCount();
    int value = 0;
    for (auto _ : state) {
        signal(value);
        benchmark::ClobberMemory();
        value ^= 1;
    }
    SetAllocationCounter(state, before, state.iterations());
}
BENCHMARK(BM_Signals2Raise)->Arg(1)->Arg(4)->Arg(16);

// The raise of `event` against the plain loop over `list`, in alternating blocks (`ratio`).
void RaiseAgainstLoop(benchmark::State& state, engine::Event<int>& event, const std::vector<PlainHandler>& list) {
    int value = 0;
    auto raise = [&] {
        event.Raise(value);
        benchmark::ClobberMemory();
        value ^= 1;
    };
    auto loop = [&] {
        benchmark::DoNotOptimize(list.data());
        for (const PlainHandler& h : list) h.call(h.target, value);
        benchmark::ClobberMemory();
        value ^= 1;
    };
    RunBlockRatio(state, 1000, raise, loop);
}

// An event raise against the plain function-pointer loop over the same handlers, in alternating
// blocks of one run: `ratio` is the raise's time over the loop's. Member-pointer handlers, and
// (Bound) handlers bound at compile time.
template <bool Bound>
void BM_RaiseVsFunctionPointerLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto& handlers = Handlers(count);
    engine::Event<int> event{"Bench.RaiseVsLoop"};
    for (int i = 0; i < count; ++i) {
        if constexpr (Bound)
            event.Subscribe<&Handler::OnValue>(&handlers[i]);
        else
            event.Subscribe(&handlers[i], &Handler::OnValue);
    }
    std::vector<PlainHandler> list;
    for (int i = 0; i < count; ++i) list.push_back({&CallOnValue, &handlers[i]});
    RaiseAgainstLoop(state, event, list);
    event.Clear();
}
BENCHMARK_TEMPLATE(BM_RaiseVsFunctionPointerLoop, false)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK_TEMPLATE(BM_RaiseVsFunctionPointerLoop, true)->Arg(1)->Arg(4)->Arg(16);

// What the front ends install: a raise observer bound to a member, told of every raise (name
// and arguments) before the handlers run.
struct Tracer {
    long long seen = 0;
    [[gnu::noinline]] void OnRaise(const char* name, const double* args, int count) {
        seen += count + (name != nullptr) + static_cast<long long>(args[0]);
        benchmark::DoNotOptimize(seen);
    }
};

// A raise of one bound handler with that observer installed, against the one-handler
// function-pointer loop: `ratio` is what tracing adds to the commonest raise.
void BM_ObservedRaiseVsFunctionPointerLoop(benchmark::State& state) {
    auto& handlers = Handlers(1);
    engine::Event<int> event{"Bench.ObservedRaise"};
    event.Subscribe<&Handler::OnValue>(&handlers[0]);
    Tracer tracer;
    const auto previous = engine::EventRegistry::GetRaiseObserver();
    engine::EventRegistry::SetRaiseObserver(engine::EventRegistry::RaiseObserver::Bind<&Tracer::OnRaise>(&tracer));
    std::vector<PlainHandler> list{{&CallOnValue, &handlers[0]}};
    RaiseAgainstLoop(state, event, list);
    engine::EventRegistry::SetRaiseObserver(previous);
    event.Clear();
}
BENCHMARK(BM_ObservedRaiseVsFunctionPointerLoop);

// The bare form of a nano-signal-slot style signal (written here, not a dependency): a vector
// of (object, function) pairs, connect pushes, disconnect erases the last equal pair.
struct PairSignal {
    std::vector<PlainHandler> pairs;
    void Connect(void (*call)(void*, int), void* target) { pairs.push_back({call, target}); }
    void Disconnect(void (*call)(void*, int), void* target) {
        for (std::size_t i = pairs.size(); i-- > 0;)
            if (pairs[i].call == call && pairs[i].target == target) {
                pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
};

// Subscribe + unsubscribe of one handler on an event holding `count` others, against the
// vector-of-pairs peer doing the same, in alternating blocks. Bound: the handler bound at
// compile time, as the game subscribes; otherwise the member-pointer form.
template <bool Bound>
void BM_SubscribeVsPairVector(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto& handlers = Handlers(count);
    engine::Event<int> event{"Bench.SubscribeVsPeer"};
    PairSignal peer;
    for (int i = 0; i < count; ++i) {
        event.Subscribe(&handlers[i], &Handler::OnValue);
        peer.Connect(&CallOnValue, &handlers[i]);
    }
    Handler extra;
    peer.pairs.reserve(peer.pairs.size() + 1);
    // Both sides get the handler through an opaque pointer each time, so neither call can be
    // folded into "remove what was just added".
    auto subscribe = [&] {
        Handler* first = &extra;
        Handler* second = &extra;
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
        if constexpr (Bound) {
            event.Subscribe<&Handler::OnValue>(first);
            event.Unsubscribe<&Handler::OnValue>(second);
        } else {
            event.Subscribe(first, &Handler::OnValue);
            event.Unsubscribe(second, &Handler::OnValue);
        }
        benchmark::ClobberMemory();
    };
    auto connect = [&] {
        void* first = &extra;
        void* second = &extra;
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
        peer.Connect(&CallOnValue, first);
        peer.Disconnect(&CallOnValue, second);
        benchmark::ClobberMemory();
    };
    subscribe();  // grows the list once
    RunBlockRatio(state, 1000, subscribe, connect);
    event.Clear();
}
BENCHMARK_TEMPLATE(BM_SubscribeVsPairVector, true)->Arg(1)->Arg(8);
BENCHMARK_TEMPLATE(BM_SubscribeVsPairVector, false)->Arg(1)->Arg(8);

// Subscribe then unsubscribe one handler on an event that already holds `count` others.
void BM_EventSubscribeUnsubscribe(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto& handlers = Handlers(count);
    engine::Event<int> event{"Bench.Subscribe"};
    for (int i = 0; i < count; ++i) event.Subscribe(&handlers[i], &Handler::OnValue);
    Handler extra;
    event.Subscribe(&extra, &Handler::OnValue);  // grows the list once
    event.Unsubscribe(&extra, &Handler::OnValue);
    const long long before = AllocationCount();
    for (auto _ : state) {
        event.Subscribe(&extra, &Handler::OnValue);
        event.Unsubscribe(&extra, &Handler::OnValue);
    }
    state.counters["allocs_per_pair"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    event.Clear();
}
BENCHMARK(BM_EventSubscribeUnsubscribe)->Arg(1)->Arg(16);

void BM_Signals2ConnectDisconnect(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto& handlers = Handlers(count);
    boost::signals2::signal<void(int)> signal;
    for (int i = 0; i < count; ++i) {
        Handler* h = &handlers[i];
        signal.connect([h](int v) { h->OnValue(v); });
    }
    Handler extra;
    const long long before = AllocationCount();
    for (auto _ : state) {
        boost::signals2::connection c = signal.connect([&extra](int v) { extra.OnValue(v); });
        c.disconnect();
    }
    state.counters["allocs_per_pair"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Signals2ConnectDisconnect)->Arg(1)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
