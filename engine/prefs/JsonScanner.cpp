/*
 * Scans JSON text through one cursor, pos_, which the readers share. A caller looks at the next
 * value with Peek and then calls the matching reader; SkipValue makes the same choice itself, over
 * and over, until one whole value is behind the cursor. Errors go through Fail, which stores a
 * message and returns false. From then on Accept consumes nothing, so Expect and ReadString, which
 * build on it, fail as well and the first message survives.
 */
#include "engine/prefs/JsonScanner.h"

namespace engine::prefs_format {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Encodes one code point in one to four bytes: the lead byte takes the top bits, each following
// byte six more. U+20AC gives E2 82 AC. There is no range check here; ReadString must pass a value
// that is no surrogate and at most 0x10FFFF.
void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

void JsonScanner::SkipWhitespace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
        ++pos_;
    }
}

bool JsonScanner::Fail(std::string_view what) {
    // Keeps the first error: callers up the chain may fail again because of it, and their messages
    // would hide the cause.
    if (!error_.empty()) return false;
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
        if (text_[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    error_ = std::string(what) + " at line " + std::to_string(line) + ", column " + std::to_string(column);
    return false;
}

// Decides by the first byte alone, so Number or Literal is only a promise that the reader still
// has to check. It does not look at failed().
JsonScanner::Kind JsonScanner::Peek() {
    SkipWhitespace();
    if (pos_ >= text_.size()) return Kind::End;
    const char c = text_[pos_];
    if (c == '{') return Kind::Object;
    if (c == '[') return Kind::Array;
    if (c == '"') return Kind::String;
    if (c == '-' || IsDigit(c)) return Kind::Number;
    if (c == 't' || c == 'f' || c == 'n') return Kind::Literal;
    return Kind::Invalid;
}

bool JsonScanner::Expect(char c) {
    if (Accept(c)) return true;
    // Accept has already skipped the white space, so pos_ tells whether the text ran out or
    // another character stands here.
    if (pos_ >= text_.size()) return Fail(std::string("unexpected end of text; expected '") + c + "'");
    return Fail(std::string("expected '") + c + "'");
}

bool JsonScanner::Accept(char c) {
    if (failed()) return false;
    SkipWhitespace();
    if (pos_ < text_.size() && text_[pos_] == c) {
        ++pos_;
        return true;
    }
    return false;
}

bool JsonScanner::ExpectEnd() {
    SkipWhitespace();
    if (pos_ < text_.size()) return Fail("unexpected text after the top-level value");
    // An error from an earlier call must still count when the cursor happens to be at the end.
    return !failed();
}

// Expects pos_ on the first letter, where Peek leaves it. Only the word itself is compared:
// "truex" passes here, and the x is rejected by whatever is expected next.
bool JsonScanner::ReadLiteral() {
    for (std::string_view word : {"true", "false", "null"}) {
        if (text_.substr(pos_, word.size()) == word) {
            pos_ += word.size();
            return true;
        }
    }
    return Fail("invalid literal");
}

bool JsonScanner::ReadNumber(std::string_view& token, bool& integer) {
    if (failed()) return false;
    SkipWhitespace();
    const std::size_t start = pos_;
    auto digits = [&] {
        const std::size_t from = pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        return pos_ > from;
    };
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    // A leading zero stands alone, as JSON demands: "012" yields the token "0" and leaves "12" to
    // be rejected by the next expectation.
    if (pos_ < text_.size() && text_[pos_] == '0') {
        ++pos_;
    } else if (!digits()) {
        return Fail("invalid number");
    }
    // Describes the spelling, not the value: "1e3" and "2.0" are not integers here. Range is left
    // to the caller.
    integer = true;
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        integer = false;
        if (!digits()) return Fail("invalid number: a digit must follow '.'");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        integer = false;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (!digits()) return Fail("invalid number: a digit must follow the exponent");
    }
    // The token is a view into the scanned text, not a copy, so it is valid only as long as that
    // text is.
    token = text_.substr(start, pos_ - start);
    return true;
}

// Shifts in four bits per digit: "20AC" goes through 0x2, 0x20 and 0x20A to 0x20AC. On failure
// pos_ stays on the offending character, so the error names its place.
bool JsonScanner::ReadHex4(unsigned& value) {
    value = 0;
    for (int i = 0; i < 4; ++i, ++pos_) {
        if (pos_ >= text_.size()) return Fail("unexpected end of text in a \\u escape");
        const char c = text_[pos_];
        value <<= 4;
        if (IsDigit(c)) value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
        else return Fail("invalid \\u escape");
    }
    return true;
}

// Copies one well-formed multi-byte UTF-8 character (no overlong form, no surrogate, at most
// U+10FFFF) starting at pos_.
bool JsonScanner::CopyUtf8Sequence(std::string& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text_[i]); };
    const unsigned char lead = byte(pos_);
    std::size_t length = 0;
    // Range allowed for the second byte, narrowed for four lead bytes. After E0 and F0 a lower
    // value would be an overlong form; after ED a higher one would be a surrogate (ED A0 80 is
    // U+D800); after F4 it would pass U+10FFFF. C0 and C1 are no valid leads, since they could
    // only start overlong forms.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return Fail("invalid UTF-8 in a string");
    }
    // The length test must come first, because byte() does not check bounds.
    if (text_.size() - pos_ < length || byte(pos_ + 1) < low || byte(pos_ + 1) > high)
        return Fail("invalid UTF-8 in a string");
    for (std::size_t i = 2; i < length; ++i)
        if (byte(pos_ + i) < 0x80 || byte(pos_ + i) > 0xBF) return Fail("invalid UTF-8 in a string");
    out.append(text_.data() + pos_, length);
    pos_ += length;
    return true;
}

bool JsonScanner::ReadString(std::string& out) {
    out.clear();
    if (!Expect('"')) return false;
    for (;;) {
        if (pos_ >= text_.size()) return Fail("unexpected end of text in a string");
        // Unsigned, because where char is signed the bytes from 0x80 up would be negative and pass
        // for control characters.
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') {
            ++pos_;
            return true;
        }
        if (c < 0x20) return Fail("control character in a string");
        if (c >= 0x80) {
            if (!CopyUtf8Sequence(out)) return false;
            continue;
        }
        ++pos_;
        if (c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        if (pos_ >= text_.size()) return Fail("unexpected end of text in a string");
        const char escape = text_[pos_++];
        switch (escape) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned cp = 0;
                if (!ReadHex4(cp)) return false;
                if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("a low surrogate without a high one");
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    unsigned low = 0;
                    if (text_.substr(pos_, 2) != "\\u") return Fail("a high surrogate without a low one");
                    pos_ += 2;
                    if (!ReadHex4(low)) return false;
                    if (low < 0xDC00 || low > 0xDFFF) return Fail("a high surrogate without a low one");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(out, cp);
                break;
            }
            // Steps back onto the bad letter so that the error points at it.
            default: --pos_; return Fail("invalid escape in a string");
        }
    }
}

// Trace of [1,{"a":2}]: open becomes "[", 1 is read, the comma leads to the object and open is
// "[{", the key and then 2 are read, "}" and "]" pop both brackets, and the empty stack ends the
// loop.
bool JsonScanner::SkipValue() {
    std::string open;  // '{' or '[' per enclosing bracket, innermost last
    std::string scratch;
    for (;;) {
        // One value, or the opening of a container.
        bool opened = false;
        switch (Peek()) {
            case Kind::Object:
                ++pos_;
                // An empty container is already a complete value, so it is never pushed. Otherwise
                // the first key and its colon are consumed here, and the next round starts at the
                // member's value.
                if (!Accept('}')) {
                    open += '{';
                    opened = true;
                    if (!ReadString(scratch) || !Expect(':')) return false;
                }
                break;
            case Kind::Array:
                ++pos_;
                if (!Accept(']')) {
                    open += '[';
                    opened = true;
                }
                break;
            case Kind::String:
                if (!ReadString(scratch)) return false;
                break;
            case Kind::Number: {
                std::string_view token;
                bool integer = false;
                if (!ReadNumber(token, integer)) return false;
                break;
            }
            case Kind::Literal:
                if (!ReadLiteral()) return false;
                break;
            case Kind::End: return Fail("unexpected end of text; expected a value");
            case Kind::Invalid: return Fail("unexpected character; expected a value");
        }
        // Peek and ReadLiteral carry on after an earlier error, and Accept merely answers false,
        // so the error has to be caught here.
        if (failed()) return false;
        if (opened) continue;
        // After a value: close what ends here, then go on with the next member or element.
        for (;;) {
            if (open.empty()) return true;
            const bool inObject = open.back() == '{';
            if (Accept(inObject ? '}' : ']')) {
                open.pop_back();
                continue;
            }
            // A comma commits to another item: "[1,]" fails at the next Peek, and an object must
            // show a new key at once.
            if (!Expect(',')) return false;
            if (inObject && (!ReadString(scratch) || !Expect(':'))) return false;
            break;
        }
    }
}

}  // namespace engine::prefs_format
