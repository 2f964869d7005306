// Any bytes as a replay file: the reader never crashes; it either reports a bad line by its
// number (or says the file is empty) and yields nothing, or gives a replay that writes back to text it reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/session/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const session::ParsedReplay parsed = session::ParseReplay(text);
    if (!parsed.ok()) {
        const bool empty = size == 0 && parsed.error == "the file is empty";
        if (!parsed.commands.empty() || (!empty && parsed.error.rfind("replay line ", 0) != 0)) std::abort();
        return 0;
    }
    const session::Replay& r = parsed.replay;
    if (!(r.dt > 0.0f) || r.frames < 0 || r.screenWidth < 1 || r.screenHeight < 1 || r.tapFinger < 0) std::abort();
    for (std::size_t i = 1; i < r.lengths.size(); ++i)
        if (r.lengths[i].frame <= r.lengths[i - 1].frame) std::abort();
    const std::string again = session::FormatReplay(r);
    const session::ParsedReplay reread = session::ParseReplay(again);
    if (!reread.ok() || session::FormatReplay(reread.replay) != again ||
        reread.commands.size() != parsed.commands.size())
        std::abort();
    return 0;
}
