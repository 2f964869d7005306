#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PreferenceValue.h"

// The preferences file text (docs/prefs-format.md): encoding and decoding, no file access.
namespace engine::prefs_format {

inline constexpr int kVersion = 1;

// The file text for values. Never fails: bytes that are not UTF-8 are written as U+FFFD.
std::string Encode(const PreferenceMap& values);

struct DecodeResult {
    bool ok = false;                   // false: the text is not a preferences file at all
    std::string error;                 // why not, when !ok
    std::vector<std::string> skipped;  // one line per value that was left out, when ok
};

// Parses file text into values (cleared first). Entries of unknown or mismatched type are
// skipped and described in skipped; anything wrong with the outer shape fails the whole text.
DecodeResult Decode(std::string_view text, PreferenceMap& values);

}  // namespace engine::prefs_format
