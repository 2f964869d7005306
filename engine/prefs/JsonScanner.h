#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::prefs_format {

// Reads JSON text piece by piece (RFC 8259: strings must be UTF-8, no comments), without
// building a document. Values the caller does not want are skipped with SkipValue, which
// keeps an explicit stack of open brackets instead of recursing, so no nesting depth can
// exhaust the call stack. The first grammar error stops the scan and is kept in error().
class JsonScanner {
public:
    enum class Kind { Object, Array, String, Number, Literal, End, Invalid };

    explicit JsonScanner(std::string_view text) : text_(text) {}

    // The kind of the next value, after skipping white space; consumes nothing.
    Kind Peek();
    std::size_t position() const { return pos_; }
    std::string_view text() const { return text_; }

    // Consumes `c` (after white space) or fails.
    bool Expect(char c);
    // After white space: consumes `c` and returns true if it is next; otherwise consumes nothing.
    bool Accept(char c);
    // A string value, unescaped into out.
    bool ReadString(std::string& out);
    // A number value: its text, and whether it has neither fraction nor exponent.
    bool ReadNumber(std::string_view& token, bool& integer);
    // Any one value, however deep.
    bool SkipValue();
    // Only white space is left.
    bool ExpectEnd();

    bool failed() const { return !error_.empty(); }
    // "<what> at line L, column C"; empty while the scan is good.
    const std::string& error() const { return error_; }

private:
    void SkipWhitespace();
    bool Fail(std::string_view what);
    bool ReadLiteral();
    bool ReadHex4(unsigned& value);
    bool CopyUtf8Sequence(std::string& out);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace engine::prefs_format
