// stepfall-headless: plays a registered scene without a window (docs/headless-runner.md).
#include <cstdio>
#include <string>
#include <vector>

#include "app/headless/runner/Runner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const runner::RunResult result = runner::RunHeadless(args);
    std::fputs(result.err.c_str(), stderr);
    // A summary (or the usage text) that cannot be written (a full disk, a closed pipe) is a
    // failure, not a success.
    if (std::fputs(result.out.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::perror(result.usage ? "stepfall-headless: cannot write the usage text to standard output"
                         : "stepfall-headless: cannot write the summary to standard output");
        return result.exitCode != 0 ? result.exitCode : 1;
    }
    return result.exitCode;
}
