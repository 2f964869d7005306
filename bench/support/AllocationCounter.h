#pragma once
// Counts every global heap allocation of the process. Include in exactly one translation unit
// of a benchmark program; read AllocationCount() before and after the work to measure.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

inline std::atomic<long long> g_allocationCount{0};

inline long long AllocationCount() { return g_allocationCount.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) {
    g_allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
