#include "engine/prefs/PreferencesFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine::prefs_format {
namespace {

// Numbers are held as float, so the writer prints a short decimal (at most 9 digits) that reads
// back to the same bits and the reader parses it with strtof: a float round-trips exactly.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";

// Builds the document like the library's own parser but records the parse error instead of
// throwing (the web build cannot catch exceptions by default).
class NonThrowingParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit NonThrowingParser(Json& root) : json_sax_dom_parser(root, false) {}
    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*last_token*/, const Exception& ex) {
        // Drop the library's "[json.exception.parse_error.101] " prefix; keep line and column.
        const std::string_view what = ex.what();
        const auto prefixEnd = what.find("] ");
        error = std::string(prefixEnd == std::string_view::npos ? what : what.substr(prefixEnd + 2));
        return false;
    }
    std::string error;
};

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

bool ReadInt(const Json& json, int& out) {
    if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (!json.is_number_integer()) return false;
    const auto i = json.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
}

bool ReadFloat(const Json& json, float& out) {
    if (json.is_number_float()) {
        out = json.get<float>();
        return true;
    }
    if (json.is_number_unsigned()) {  // a hand-edited "1" instead of "1.0"
        out = static_cast<float>(json.get<std::uint64_t>());
        return true;
    }
    if (json.is_number_integer()) {
        out = static_cast<float>(json.get<std::int64_t>());
        return true;
    }
    if (json.is_string()) {  // "inf", "-inf", "nan", "-nan"
        const std::string& text = json.get_ref<const std::string&>();
        char* end = nullptr;
        out = std::strtof(text.c_str(), &end);
        // Not every C library gives "-nan" its sign (emscripten's does not): set it from the text.
        if (std::isnan(out)) {
            const auto sign = text.find_first_not_of(" \t\n\v\f\r");
            out = std::copysign(out, sign != std::string::npos && text[sign] == '-' ? -1.0f : 1.0f);
        }
        return !text.empty() && end == text.c_str() + text.size();
    }
    return false;
}

// Reads one {"<type>": value} entry; on failure says why in reason.
bool ReadValue(const Json& entry, PreferenceValue& out, std::string& reason) {
    if (!entry.is_object() || entry.size() != 1) {
        reason = "expected an object with one member naming the type, found " + Dump(entry);
        return false;
    }
    const auto member = entry.cbegin();
    const std::string& tag = member.key();
    const Json& json = member.value();
    if (tag == kIntTag) {
        int i = 0;
        if (!ReadInt(json, i)) {
            reason = "not a 32-bit integer: " + Dump(json);
            return false;
        }
        out = i;
    } else if (tag == kFloatTag) {
        float f = 0;
        if (!ReadFloat(json, f)) {
            reason = "not a float: " + Dump(json);
            return false;
        }
        out = f;
    } else if (tag == kStringTag) {
        if (!json.is_string()) {
            reason = "not a string: " + Dump(json);
            return false;
        }
        out = json.get<std::string>();
    } else {
        reason = "unknown type " + Dump(Json(tag));
        return false;
    }
    return true;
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
    Json root;
    NonThrowingParser parser(root);
    if (!Json::sax_parse(text, &parser)) {
        result.error = "not valid JSON: " + parser.error;
        return result;
    }
    if (!root.is_object()) {
        result.error = "expected a JSON object at the top";
        return result;
    }
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer()) {
        result.error = "no integer \"version\"";
        return result;
    }
    if (*version != kVersion) {
        result.error = "unsupported version " + Dump(*version);
        return result;
    }
    const auto entries = root.find("values");
    if (entries == root.end() || !entries->is_object()) {
        result.error = "no \"values\" object";
        return result;
    }
    for (const auto& [key, entry] : entries->items()) {
        PreferenceValue value;
        std::string reason;
        if (ReadValue(entry, value, reason)) {
            values.emplace(key, std::move(value));
        } else {
            result.skipped.push_back(Dump(Json(key)) + ": " + reason);
        }
    }
    result.ok = true;
    return result;
}

}  // namespace engine::prefs_format
