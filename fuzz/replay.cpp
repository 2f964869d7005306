// Any bytes as a replay file, as a run link and as a raw DEFLATE stream: the reader never
// crashes; it either reports a bad line by its number (or says the file is empty) and yields
// nothing, or gives a replay that writes back to text it reads the same. A link reads to one
// reason or to a replay text within the limit; a stream inflates within its limit, and what
// the encoder makes of any bytes inflates back to them.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/session/Deflate.h"
#include "app/session/Inflate.h"
#include "app/session/Replay.h"
#include "app/session/RunLink.h"

namespace {

void CheckReplay(std::string_view text) {
    const session::ParsedReplay parsed = session::ParseReplay(text);
    if (!parsed.ok()) {
        const bool empty = text.empty() && parsed.error == "the file is empty";
        if (!parsed.commands.empty() || (!empty && parsed.error.rfind("replay line ", 0) != 0)) std::abort();
        return;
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
}

void CheckLink(std::string_view text) {
    const session::RunLinkText link = session::DecodeRunLink(text);
    if (!link.ok()) {
        if (!link.text.empty()) std::abort();
        return;
    }
    if (link.text.size() > session::kMaxRunLinkBytes) std::abort();
    CheckReplay(link.text);
}

void CheckStream(std::string_view bytes) {
    constexpr std::size_t kLimit = 1 << 16;
    const session::Inflated raw = session::Inflate(bytes, kLimit);
    if (raw.status != session::Inflated::Status::Ok) {
        if (!raw.bytes.empty()) std::abort();
    } else if (raw.bytes.size() > kLimit) {
        std::abort();
    }
    const session::Inflated back = session::Inflate(session::Deflate(bytes), bytes.size());
    if (back.status != session::Inflated::Status::Ok || back.bytes != bytes) std::abort();
    const session::RunLinkText link = session::DecodeRunLink(session::RunLinkFragment(bytes));
    if (!link.ok() || link.text != bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckReplay(text);
    CheckLink(text);
    CheckStream(text);
    return 0;
}
