/*
 * Writes a trace as one JSON object a line. The public calls return at once without an open file;
 * otherwise they put the line together in a shared string through Begin, their own keys and End,
 * which hands it to the C file in one write. Lines may stay in the file's buffer until Flush or
 * Close.
 */
#include "app/desktop/LiveTrace.h"

#include <cerrno>
#include <cstring>

#include "app/headless/runner/JsonText.h"

namespace desktop {

namespace json = runner::json;

bool LiveTrace::Open(const std::string& path, std::string& error) {
    // Lets one object be opened again without leaking the earlier file.
    Close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = "stepfall: --trace: cannot write '" + path + "': " + std::strerror(errno);
        return false;
    }
    line_.reserve(256);
    return true;
}

void LiveTrace::Close() {
    if (file_) std::fclose(file_);
    // Makes a second Close harmless; the destructor calls it as well.
    file_ = nullptr;
}

// Leaves the JSON object open so that the caller can add its keys; End must follow to close it.
void LiveTrace::Begin(long frame, double time) {
    line_.clear();
    line_ += "{\"frame\":";
    json::AppendInteger(line_, frame);
    line_ += ",\"time\":";
    json::AppendNumber(line_, time);
}

// Does not test the file, so callers must have done that.
void LiveTrace::End() {
    line_ += "}\n";
    std::fwrite(line_.data(), 1, line_.size(), file_);
    dirty_ = true;
}

void LiveTrace::Event(long frame, double time, const char* name, const double* args, int count) {
    if (!file_) return;
    Begin(frame, time);
    json::AppendKey(line_, "event");
    json::AppendString(line_, name);
    line_ += ",\"args\":[";
    for (int i = 0; i < count; ++i) {
        // The comma goes before each argument but the first: 0 and 2 become [0,2], and a count of
        // 0 gives [].
        if (i > 0) line_ += ',';
        json::AppendNumber(line_, args[i]);
    }
    line_ += ']';
    End();
}

void LiveTrace::Log(long frame, double time, engine::LogLevel level, std::string_view text) {
    if (!file_) return;
    Begin(frame, time);
    json::AppendKey(line_, "log");
    json::AppendString(line_, engine::LogLevelName(level));
    json::AppendKey(line_, "text");
    json::AppendString(line_, text);
    End();
}

void LiveTrace::Load(long frame, double time, std::string_view scene) {
    if (!file_) return;
    Begin(frame, time);
    json::AppendKey(line_, "load");
    json::AppendString(line_, scene);
    End();
}

void LiveTrace::Flush() {
    if (!file_ || !dirty_) return;
    std::fflush(file_);
    dirty_ = false;
}

}  // namespace desktop
