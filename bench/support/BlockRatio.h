#pragma once
// Times a subject and its peer in one benchmark: blocks of calls of each in turn, so that both
// see the same machine state. Reports the median time per call of each (subject_ns, peer_ns)
// and `ratio`, subject over peer. The benchmark's own time is one block of each per iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

template <class Subject, class Peer>
void RunBlockRatio(benchmark::State& state, int callsPerBlock, Subject&& subject, Peer&& peer) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> subjectNs;
    std::vector<double> peerNs;
    subjectNs.reserve(static_cast<std::size_t>(state.max_iterations));
    peerNs.reserve(static_cast<std::size_t>(state.max_iterations));
    auto time = [callsPerBlock](auto& run) {
        const auto start = Clock::now();
        for (int i = 0; i < callsPerBlock; ++i) run();
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / callsPerBlock;
    };
    for (auto _ : state) {
        subjectNs.push_back(time(subject));
        peerNs.push_back(time(peer));
    }
    auto median = [](std::vector<double>& v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double s = median(subjectNs);
    const double p = median(peerNs);
    state.counters["subject_ns"] = s;
    state.counters["peer_ns"] = p;
    state.counters["ratio"] = p > 0.0 ? s / p : 0.0;
}
