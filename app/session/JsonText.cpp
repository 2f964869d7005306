#include "app/session/JsonText.h"

#include <cmath>
#include <cstdio>

namespace session::json {

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%.9g", value);
    out.append(text, static_cast<std::size_t>(n));
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

void AppendInteger(std::string& out, long long value) {
    char text[24];
    const int n = std::snprintf(text, sizeof text, "%lld", value);
    out.append(text, static_cast<std::size_t>(n));
}

void AppendNumbers(std::string& out, const float* values, int count) {
    out += '[';
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += ',';
        AppendNumber(out, values[i]);
    }
    out += ']';
}

void AppendKey(std::string& out, std::string_view key, bool first) {
    if (!first) out += ',';
    AppendString(out, key);
    out += ':';
}

}  // namespace session::json
