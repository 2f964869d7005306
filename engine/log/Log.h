#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Receives every log line. Sinks are owned by whoever adds them.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

// The process log: information, warning and error lines, fanned out to the sinks.
// With no sink added, lines go to standard error.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // When false, lines reach only the sinks (tests and the headless runner keep stderr quiet).
    static void SetEchoToStderr(bool echo);
    static bool echoToStderr();
};

const char* LogLevelName(LogLevel level);

// A sink that keeps every line; tests read it.
class CapturingLogSink : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    CapturingLogSink() { Log::AddSink(this); }
    ~CapturingLogSink() override { Log::RemoveSink(this); }
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(LogLevel level, std::string_view text) override { lines.push_back({level, std::string(text)}); }
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;

    std::vector<Line> lines;
};

}  // namespace engine
