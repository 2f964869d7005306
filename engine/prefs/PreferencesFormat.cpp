#include "engine/prefs/PreferencesFormat.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/prefs/JsonScanner.h"

namespace engine::prefs_format {
namespace {

// Numbers are held as float, so the writer prints a short decimal (at most 9 digits) that reads
// back to the same bits and the reader parses it with strtof: a float round-trips exactly.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// JSON has no NaN or infinity, so non-finite floats are written as strtof-readable strings.
Json FloatToJson(float value) {
    if (std::isfinite(value)) return Json(value);
    if (std::isnan(value)) return Json(std::signbit(value) ? "-nan" : "nan");
    return Json(value < 0 ? "-inf" : "inf");
}

Json ValueToJson(const PreferenceValue& value) {
    Json entry = Json::object();
    if (const int* i = std::get_if<int>(&value)) {
        entry[kIntTag] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
        entry[kFloatTag] = FloatToJson(*f);
    } else {
        entry[kStringTag] = std::get<std::string>(value);
    }
    return entry;
}

// Longest stretch of a value or key quoted in a skip warning; a 10 MB value must not make a
// 10 MB log line.
constexpr std::size_t kQuoteLimit = 80;

// The first kQuoteLimit bytes of text, cut back to a character boundary, and its size noted;
// text itself when it is short enough.
std::pair<std::string_view, std::string> Cut(std::string_view text) {
    if (text.size() <= kQuoteLimit) return {text, {}};
    std::size_t cut = kQuoteLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return {text.substr(0, cut), "... (" + std::to_string(text.size()) + " bytes)"};
}

// text as a JSON string, cut short.
std::string Quote(std::string_view text) {
    const auto [head, rest] = Cut(text);
    return Dump(Json(std::string(head))) + rest;
}

// The source text of a value, cut short but unquoted (it is JSON already).
std::string Excerpt(std::string_view raw) {
    const auto [head, rest] = Cut(raw);
    return std::string(head) + rest;
}

bool ReadInt(std::string_view token, bool integer, int& out) {
    if (!integer) return false;
    const std::string digits(token);
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(digits.c_str(), &end, 10);
    if (errno != 0 || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

// A JSON number, or one of the strings the writer uses for what JSON lacks ("inf", "nan"...).
// A number outside the float range fails: it would read back as infinity.
bool ReadFloat(std::string_view text, bool isString, float& out) {
    const std::string s(text);
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size()) return false;
    // Not every C library gives "-nan" its sign (emscripten's does not): set it from the text.
    if (std::isnan(out)) {
        const auto sign = s.find_first_not_of(" \t\n\v\f\r");  // strtof skips leading space
        out = std::copysign(out, sign != std::string::npos && s[sign] == '-' ? -1.0f : 1.0f);
    }
    return isString || std::isfinite(out);
}

// The entry of one key: {"<type>": value}. The scanner stands at its first byte. Returns false
// only on a grammar error; a well-formed entry that is no usable value leaves a reason.
bool ReadEntry(JsonScanner& scan, PreferenceValue& out, std::string& reason) {
    const std::size_t start = scan.position();
    if (scan.Peek() != JsonScanner::Kind::Object) {
        if (!scan.SkipValue()) return false;
        const std::string_view raw = scan.text().substr(start, scan.position() - start);
        reason = "expected an object with one member naming the type, found " + Excerpt(raw);
        return true;
    }
    scan.Expect('{');
    int members = 0;
    std::string tag, previousTag, text;
    enum class Held { None, Number, String, Other } held = Held::None;
    std::string_view token;
    bool integer = false;
    std::size_t valueStart = 0, valueEnd = 0;
    if (!scan.Accept('}')) {
        do {
            if (!scan.ReadString(tag) || !scan.Expect(':')) return false;
            if (members == 0 || tag != previousTag) ++members;  // a repeated member replaces the last
            previousTag = tag;
            const JsonScanner::Kind kind = scan.Peek();
            valueStart = scan.position();
            switch (kind) {
                case JsonScanner::Kind::Number:
                    if (!scan.ReadNumber(token, integer)) return false;
                    held = Held::Number;
                    break;
                case JsonScanner::Kind::String:
                    if (!scan.ReadString(text)) return false;
                    held = Held::String;
                    break;
                default:
                    if (!scan.SkipValue()) return false;
                    held = Held::Other;
            }
            valueEnd = scan.position();
        } while (scan.Accept(','));
        if (!scan.Expect('}')) return false;
    }
    const std::string_view raw = scan.text().substr(start, scan.position() - start);
    if (members != 1) {
        reason = "expected an object with one member naming the type, found " + Excerpt(raw);
        return true;
    }
    const std::string_view value = scan.text().substr(valueStart, valueEnd - valueStart);
    if (tag == kIntTag) {
        int i = 0;
        if (held != Held::Number || !ReadInt(token, integer, i)) {
            reason = "not a 32-bit integer: " + Excerpt(value);
            return true;
        }
        out = i;
    } else if (tag == kFloatTag) {
        float f = 0;
        const bool ok = (held == Held::Number && ReadFloat(token, false, f)) ||
                        (held == Held::String && ReadFloat(text, true, f));
        if (!ok) {
            reason = "not a float: " + Excerpt(value);
            return true;
        }
        out = f;
    } else if (tag == kStringTag) {
        if (held != Held::String) {
            reason = "not a string: " + Excerpt(value);
            return true;
        }
        out = std::move(text);
    } else {
        reason = "unknown type " + Quote(tag);
    }
    return true;
}

// The members of "values": every key with its value, or a reason it was left out.
bool ReadValues(JsonScanner& scan, PreferenceMap& values, std::vector<std::string>& skipped) {
    values.clear();
    skipped.clear();
    if (!scan.Expect('{')) return false;
    if (scan.Accept('}')) return true;
    std::string key;
    do {
        if (!scan.ReadString(key) || !scan.Expect(':')) return false;
        PreferenceValue value;
        std::string reason;
        if (!ReadEntry(scan, value, reason)) return false;
        if (reason.empty()) {
            values.insert_or_assign(key, std::move(value));  // a repeated key: the last one counts
        } else {
            values.erase(key);
            skipped.push_back(Quote(key) + ": " + reason);
        }
    } while (scan.Accept(','));
    return scan.Expect('}');
}

}  // namespace

std::string Encode(const PreferenceMap& values) {
    // Written by hand around the library so the file reads one value per line, version first.
    std::string text = "{\n  \"version\": " + std::to_string(kVersion) + ",\n  \"values\": {";
    const char* separator = "\n";
    for (const auto& [key, value] : values) {
        text += separator;
        text += "    ";
        text += Dump(Json(key));
        text += ": ";
        text += Dump(ValueToJson(value));
        separator = ",\n";
    }
    text += values.empty() ? "}\n}\n" : "\n  }\n}\n";
    return text;
}

DecodeResult Decode(std::string_view text, PreferenceMap& values) {
    values.clear();
    DecodeResult result;
    JsonScanner scan(text);
    auto invalid = [&] {
        result.error = "not valid JSON: " + scan.error();
        values.clear();
        return result;
    };
    if (scan.Peek() != JsonScanner::Kind::Object) {
        if (!scan.SkipValue() || !scan.ExpectEnd()) return invalid();
        result.error = "expected a JSON object at the top";
        return result;
    }

    enum class Version { Missing, NotInteger, Integer } version = Version::Missing;
    std::string versionText;
    bool haveValues = false, valuesIsObject = false;
    std::vector<std::string> skipped;
    std::string key;
    scan.Expect('{');
    if (!scan.Accept('}')) {
        do {
            if (!scan.ReadString(key) || !scan.Expect(':')) return invalid();
            if (key == "version") {
                const std::size_t start = scan.position();
                std::string_view token;
                bool integer = false;
                if (scan.Peek() == JsonScanner::Kind::Number) {
                    if (!scan.ReadNumber(token, integer)) return invalid();
                } else if (!scan.SkipValue()) {
                    return invalid();
                }
                version = integer ? Version::Integer : Version::NotInteger;
                versionText = Excerpt(text.substr(start, scan.position() - start));
                if (integer) versionText = std::string(token);
            } else if (key == "values") {
                haveValues = true;
                valuesIsObject = scan.Peek() == JsonScanner::Kind::Object;
                if (valuesIsObject ? !ReadValues(scan, values, skipped) : !scan.SkipValue()) return invalid();
                if (!valuesIsObject) values.clear();
            } else if (!scan.SkipValue()) {  // other members are ignored
                return invalid();
            }
        } while (scan.Accept(','));
        if (!scan.Expect('}')) return invalid();
    }
    if (!scan.ExpectEnd()) return invalid();

    if (version != Version::Integer) {
        values.clear();
        result.error = "no integer \"version\"";
        return result;
    }
    int number = 0;
    if (!ReadInt(versionText, true, number) || number != kVersion) {
        values.clear();
        result.error = "unsupported version " + Excerpt(versionText);
        return result;
    }
    if (!haveValues || !valuesIsObject) {
        values.clear();
        result.error = "no \"values\" object";
        return result;
    }
    result.skipped = std::move(skipped);
    result.ok = true;
    return result;
}

}  // namespace engine::prefs_format
