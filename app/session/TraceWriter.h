#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace session {

// Writes the run's trace: JSON Lines, each starting with "frame" and "time" (game seconds).
//   {"frame":12,"time":0.325,"event":"OnSetPoint","args":[0]}
//   {"frame":12,"time":0.325,"log":"info","text":"..."}
//   {"frame":0,"time":0,"load":"Game"}
//   {"frame":40,"time":1.025,"dump":[...]}        (entries: see SceneDump.h)
// Closed (no --trace), every call does nothing. One line buffer is reused for all lines.
// Every write is checked: after the first failure the writer stops writing and Close reports it.
//
// The flush policy says when the lines reach the file system: a headless run leaves it to the
// C library's buffer (and the close); a live window flushes at the end of every frame that
// wrote, so the trace can be followed while the game plays.
class TraceWriter {
public:
    enum class Flush { OnClose, EveryFrame };

    explicit TraceWriter(Flush flush = Flush::OnClose) : flush_(flush) {}
    ~TraceWriter() { Close(); }
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Creates or truncates the file; on failure, fills `error` ("cannot write 'PATH': reason")
    // and returns false.
    bool Open(const std::string& path, std::string& error);
    // Flushes and closes; false (with `error` filled as for Open) when any write since Open failed.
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
    // The end of a frame: flushes what it wrote under Flush::EveryFrame.
    void EndFrame();

private:
    void Begin(long frame, double time);
    void End();
    void Fail();

    Flush flush_;
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string line_;
    int writeErrno_ = 0;  // the first failed write's errno; 0 while every write succeeded
    bool failed_ = false;
    bool unflushed_ = false;
};

}  // namespace session
