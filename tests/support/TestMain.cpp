/*
 * Runs the program's GoogleTest tests with the log's stderr echo off.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetEchoToStderr(false);
    return RUN_ALL_TESTS();
}
