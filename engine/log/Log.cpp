/*
 * Each line is written to standard error if echo is on, then handed to the sinks in the order they
 * were added. The sink list holds plain pointers, so a sink must be removed before it dies.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
std::vector<LogSink*>& Sinks() {
    static std::vector<LogSink*> sinks;
    return sinks;
}
bool g_echo = true;
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& sinks = Sinks();
    // Only the flag decides this, whether or not sinks exist. The explicit length is needed
    // because a string_view need not end in a null.
    if (g_echo) std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    for (std::size_t i = 0; i < sinks.size(); ++i) sinks[i]->Write(level, text);
}

void Log::AddSink(LogSink* sink) { Sinks().push_back(sink); }

void Log::RemoveSink(LogSink* sink) {
    auto& sinks = Sinks();
    // Drops every entry for this sink, even if it was added twice.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetEchoToStderr(bool echo) { g_echo = echo; }

bool Log::echoToStderr() { return g_echo; }

// Matches a whole line exactly, not a part of one.
bool CapturingLogSink::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) { return l.level == level && l.text == text; });
}

int CapturingLogSink::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace engine
