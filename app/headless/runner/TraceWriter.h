#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace runner {

// Writes the run's trace: JSON Lines, each starting with "frame" and "time" (game seconds).
//   {"frame":12,"time":0.325,"event":"OnSetPoint","args":[0]}
//   {"frame":12,"time":0.325,"log":"info","text":"..."}
//   {"frame":0,"time":0,"load":"Game"}
//   {"frame":40,"time":1.025,"dump":[...]}        (entries: see SceneDump.h)
// Closed (no --trace), every call does nothing. One line buffer is reused for all lines.
// Every write is checked: after the first failure the writer stops writing and Close reports it.
class TraceWriter {
public:
    TraceWriter() = default;
    ~TraceWriter() { Close(); }
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Creates or truncates the file; on failure, fills `error` and returns false.
    bool Open(const std::string& path, std::string& error);
    // Flushes and closes; false (with `error` filled) when any write since Open failed.
    bool Close(std::string& error);
    void Close() {
        std::string ignored;
        (void)Close(ignored);
    }
    bool isOpen() const { return file_ != nullptr; }
    bool failed() const { return failed_; }

    void Event(long frame, double time, const char* name, const double* args, int count);
    void Log(long frame, double time, engine::LogLevel level, std::string_view text);
    void Load(long frame, double time, std::string_view scene);
    void Dump(long frame, double time);

private:
    void Begin(long frame, double time);
    void End();

    void Fail();

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string line_;
    int writeErrno_ = 0;  // the first failed write's errno; 0 while every write succeeded
    bool failed_ = false;
};

}  // namespace runner
