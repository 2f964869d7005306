#pragma once
// The allocation counter for a test program (include it in one file of the program only).
// It replaces the global operator new, which AddressSanitizer's own allocator cannot share:
// under it nothing is counted and STEPFALL_ALLOCATIONS_UNCOUNTED is defined, so that the
// counting tests can skip.
#if defined(__SANITIZE_ADDRESS__)
#define STEPFALL_ALLOCATIONS_UNCOUNTED 1
#else
// The counter's delete frees what its new took with malloc; g++ 12 cannot see that once it
// inlines a standard container's allocation into the including file and reports a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include "bench/support/AllocationCounter.h"
#endif
