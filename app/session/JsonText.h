#pragma once
#include <string>
#include <string_view>

// Appending JSON values to a text buffer. The runner's trace and summary are written with
// these, into buffers that are reused, so a steady run allocates nothing for its output.
namespace session::json {

// A number as %.9g text (what a float needs to read back the same); null when not finite,
// since JSON has no NaN or infinity.
void AppendNumber(std::string& out, double value);
// A quoted string with ", \ and control characters escaped. Well-formed UTF-8 passes as it is;
// every byte that is not part of one becomes \ufffd, so the output is always valid UTF-8 JSON.
void AppendString(std::string& out, std::string_view text);
void AppendBool(std::string& out, bool value);
// A whole number, all digits.
void AppendInteger(std::string& out, long long value);
// A JSON array of `count` numbers.
void AppendNumbers(std::string& out, const float* values, int count);
// `"key":`, with a comma before it unless it is the first member of its object.
void AppendKey(std::string& out, std::string_view key, bool first = false);

}  // namespace session::json
