// Any bytes as a command line (arguments split at NUL bytes), for both front ends: the parsers
// never crash, and a command line they accept has values inside the documented ranges.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/desktop/DesktopOptions.h"
#include "app/headless/runner/RunnerOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }

    const runner::ParsedOptions parsed = runner::ParseOptions(args);
    if (parsed.ok()) {
        const runner::RunnerOptions& o = parsed.options;
        if (o.frames < 0 || !(o.dt > 0.0f) || !std::isfinite(o.dt) || o.screenWidth < 1 || o.screenHeight < 1) std::abort();
        if (!(o.botMiss >= 0.0f && o.botMiss <= 1.0f) || o.scene.empty()) std::abort();
        for (std::size_t i = 1; i < o.dumpFrames.size(); ++i)
            if (o.dumpFrames[i] <= o.dumpFrames[i - 1]) std::abort();
    } else if (parsed.error.empty()) {
        std::abort();
    }

    const desktop::ParsedDesktopOptions window = desktop::ParseDesktopOptions(args);
    if (window.ok()) {
        const desktop::DesktopOptions& o = window.options;
        if (o.width < 1 || o.height < 1 || o.frames < -1 || o.scene.empty()) std::abort();
    } else if (window.error.empty()) {
        std::abort();
    }
    return 0;
}
