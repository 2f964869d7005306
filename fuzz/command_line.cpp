// Any bytes as a command line (arguments split at NUL bytes), for every program's flags: the
// parser never crashes, and a command line it accepts has values inside the documented ranges.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/session/RunFlags.h"
#include "app/session/RunSpec.h"

namespace {

void Check(const std::vector<std::string>& args, const session::RunFlags& flags) {
    const session::ParsedRunSpec parsed = session::ParseRunSpec(args, flags);
    if (!parsed.ok()) {
        if (flags.lenient) std::abort();  // a page always starts
        return;
    }
    const session::RunSpec& o = parsed.runSpec;
    if (o.frames < -1 || !(o.dt > 0.0f) || !std::isfinite(o.dt) || o.screenWidth < 1 || o.screenHeight < 1) std::abort();
    if (!(o.botMiss >= 0.0f && o.botMiss <= 1.0f) || o.scene.empty()) std::abort();
    for (std::size_t i = 1; i < o.dumpFrames.size(); ++i)
        if (o.dumpFrames[i] <= o.dumpFrames[i - 1]) std::abort();
    for (const std::string& warning : parsed.warnings)
        if (warning.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    Check(args, session::RunnerFlags());
    Check(args, session::DesktopFlags());
    Check(args, session::PageFlags());
    return 0;
}
