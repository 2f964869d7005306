#pragma once
// Test programs built with em++ run under node, which cannot do everything a native process
// does: fork() fails (so there are no death tests and no fork-based tests), pointers are 32 bits
// wide, node's file system accepts file names longer than 255 bytes (it cuts them), and mkfifo
// and mknod there make no FIFO or device. A test that needs one of those calls
// STEPFALL_SKIP_UNDER_NODE("reason") first (or leaves out that case); nothing else is skipped.
#include <gtest/gtest.h>

#if defined(__EMSCRIPTEN__)
#define STEPFALL_UNDER_NODE 1
#define STEPFALL_SKIP_UNDER_NODE(reason) GTEST_SKIP() << "cannot run under node: " << (reason)
#else
#define STEPFALL_UNDER_NODE 0
#define STEPFALL_SKIP_UNDER_NODE(reason) static_cast<void>(0)
#endif
