#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "app/session/Replay.h"

namespace session {

// A run carried whole in a link's fragment: "#run=" then the replay file's bytes compressed
// with raw DEFLATE and written in base64url without padding (docs/web.md, "Sharing a run").
inline constexpr std::string_view kRunLinkPrefix = "#run=";
// The longest fragment read (after "#run="): about 1 MiB of text, well inside what browsers
// keep of an address, and more than hours of play need.
inline constexpr std::size_t kMaxRunLinkChars = std::size_t{1} << 20;
// The largest replay a link may inflate to: a small hostile link cannot make more than this.
inline constexpr std::size_t kMaxRunLinkBytes = std::size_t{4} << 20;

// The fragment, "#run=..." included, that carries `replayText`; empty when the replay is too
// large for a link (its fragment would pass kMaxRunLinkChars).
std::string RunLinkFragment(std::string_view replayText);

// A link's replay text, or the one reason it cannot be read (a sentence for the player).
struct RunLinkText {
    std::string text;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads a fragment, with or without its '#': "run=" and the payload. Never throws; reads and
// makes no more than the limits above.
RunLinkText DecodeRunLink(std::string_view fragment);

// DecodeRunLink, then the strict replay reader: the run or the reason ("the link's run ...").
ParsedReplay ReadRunLink(std::string_view fragment);

}  // namespace session
