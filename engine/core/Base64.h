#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (RFC 4648 section 4): the "A-Z a-z 0-9 + /" alphabet, "=" padding to a
// multiple of four characters, no line breaks.

// Characters in the Base64 text of `size` bytes.
constexpr std::size_t Base64EncodedSize(std::size_t size) { return (size + 2) / 3 * 4; }
// Writes the Base64 text of `size` bytes at `data` to `out` (Base64EncodedSize(size) chars,
// no terminator) and returns its length. Allocates nothing.
std::size_t Base64Encode(const std::uint8_t* data, std::size_t size, char* out);
// The Base64 text of `size` bytes at `data`.
std::string Base64Encode(const std::uint8_t* data, std::size_t size);
inline std::string Base64Encode(const std::vector<std::uint8_t>& bytes) {
    return Base64Encode(bytes.data(), bytes.size());
}

// Decodes `text` into `out` and returns true. Only canonical text is accepted: a length that
// is a multiple of four, alphabet characters only (no whitespace), at most two "=" and only at
// the end, and zero bits in the unused part of the last character. Anything else returns
// false and leaves `out` empty; it never reads outside `text`.
bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& out);

}  // namespace engine
