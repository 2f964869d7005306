#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace session {

// base64url (RFC 4648 section 5: '-' and '_' for '+' and '/'), written without padding.
std::string Base64UrlEncode(std::string_view bytes);

// What a base64url text read back to, or where it went wrong.
struct Base64UrlDecoded {
    enum class Status { Ok, BadCharacter, CutShort };
    Status status = Status::Ok;
    std::size_t at = 0;  // BadCharacter: the offending character's place
    std::string bytes;
};

// Reads base64url without padding ('=' is a bad character). A length that leaves one lone
// character at the end cannot come from any bytes: the text was cut short.
Base64UrlDecoded Base64UrlDecode(std::string_view text);

}  // namespace session
