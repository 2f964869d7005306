// stepfall-headless: plays a registered scene without a window (docs/headless-runner.md).
#include <cstdio>
#include <string>
#include <vector>

#include "app/headless/runner/Runner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const runner::RunResult result = runner::RunHeadless(args);
    std::fputs(result.err.c_str(), stderr);
    std::fputs(result.out.c_str(), stdout);
    return result.exitCode;
}
