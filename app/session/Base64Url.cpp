/*
 * Converts bytes to unpadded base64url text and back. Both directions share one alphabet, from
 * which the decoder's lookup table is derived at compile time. Encoding packs three bytes into
 * four characters; decoding first validates the whole text, then feeds six bits per character
 * through a small bit buffer.
 */
#include "app/session/Base64Url.h"

#include <array>
#include <cstdint>

namespace session {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Inverts the alphabet: each character's byte maps to its position, and -1 marks bytes outside it.
// The index is cast to unsigned char because a plain char may be negative.
constexpr std::array<std::int8_t, 256> MakeValues() {
    std::array<std::int8_t, 256> values{};
    for (auto& v : values) v = -1;
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}
constexpr std::array<std::int8_t, 256> kValues = MakeValues();

}  // namespace

std::string Base64UrlEncode(std::string_view bytes) {
    std::string out;
    // This is 4n/3 rounded up, the exact output length: 1, 2 and 3 bytes give 2, 3 and 4
    // characters.
    out.reserve((bytes.size() * 4 + 2) / 3);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                                static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One leftover byte gives two characters and two give three, with the missing low bits as
    // zeros. The single byte 'M' (77) becomes 0x4D0000, whose top two groups are 19 and 16, so the
    // text is "TQ".
    const std::size_t left = bytes.size() - i;
    if (left > 0) {
        std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (left == 2) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        if (left == 2) out += kAlphabet[(v >> 6) & 63];
    }
    return out;
}

Base64UrlDecoded Base64UrlDecode(std::string_view text) {
    Base64UrlDecoded result;
    // Checking everything first means a failed decode returns no bytes, a bad character is
    // reported ahead of a bad length, and the loop below never meets a -1.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kValues[static_cast<unsigned char>(text[i])] < 0) {
            result.status = Base64UrlDecoded::Status::BadCharacter;
            result.at = i;
            return result;
        }
    }
    // A lone last character carries six bits, too few for a byte; two or three left over yield one
    // or two bytes.
    if (text.size() % 4 == 1) {
        result.status = Base64UrlDecoded::Status::CutShort;
        return result;
    }
    std::string& out = result.bytes;
    out.reserve(text.size() / 4 * 3 + 2);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : text) {
        // Older bits drift off the top harmlessly, since only the lowest `held` bits are still
        // unread. For "TQ" the buffer is 19 * 64 + 16 = 1232 with 12 bits held; shifting by 4
        // gives 77, 'M', and the last four bits are dropped.
        bits = bits << 6 | static_cast<std::uint32_t>(kValues[static_cast<unsigned char>(c)]);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out += static_cast<char>((bits >> held) & 0xFF);
        }
    }
    return result;
}

}  // namespace session
