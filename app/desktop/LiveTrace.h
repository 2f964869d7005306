#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace desktop {

// The desktop game's trace: JSON Lines in the headless runner's format, each line starting
// with "frame" and "time" (game seconds):
//   {"frame":12,"time":0.325,"event":"OnSetPoint","args":[0]}
//   {"frame":12,"time":0.325,"log":"info","text":"..."}
//   {"frame":0,"time":0,"load":"Game"}
// Unlike the runner's, it is flushed at the end of every frame that wrote to it, so the trace of
// a game in a window can be followed while it plays. Closed (no --trace), every call does nothing.
class LiveTrace {
public:
    LiveTrace() = default;
    ~LiveTrace() { Close(); }
    LiveTrace(const LiveTrace&) = delete;
    LiveTrace& operator=(const LiveTrace&) = delete;

    // Creates or truncates the file; on failure, fills `error` and returns false.
    bool Open(const std::string& path, std::string& error);
    void Close();

    void Event(long frame, double time, const char* name, const double* args, int count);
    void Log(long frame, double time, engine::LogLevel level, std::string_view text);
    void Load(long frame, double time, std::string_view scene);
    // Hands what the frame wrote to the file system.
    void Flush();

private:
    void Begin(long frame, double time);
    void End();

    std::FILE* file_ = nullptr;
    std::string line_;
    bool dirty_ = false;
};

}  // namespace desktop
