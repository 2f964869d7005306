/*
 * Writes a trace as one JSON object per line. Event, Log, Load and Dump each start a line with
 * Begin, add their own keys and finish with End, all in one reused buffer. The first write error
 * is remembered and stops further output, and Close(error) reports it. With no file open these
 * calls do nothing.
 */
#include "app/session/TraceWriter.h"

#include <cerrno>
#include <cstring>

#include "app/session/JsonText.h"
#include "app/session/SceneDump.h"
#include "app/session/TextJoin.h"

namespace session {

bool TraceWriter::Open(const std::string& path, std::string& error) {
    Close();
    failed_ = false;
    writeErrno_ = 0;
    path_ = path;
    // Binary mode keeps "\n" as a single byte on every platform; an existing file is emptied.
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = Join({"cannot write '", path, "': ", std::strerror(errno)});
        return false;
    }
    line_.reserve(256);
    return true;
}

bool TraceWriter::Close(std::string& error) {
    if (!file_) return !failed_;
    if (std::fclose(file_) != 0 && !failed_) {  // the last buffered lines are written here
        failed_ = true;
        writeErrno_ = errno;
    }
    // fclose gives up the file even when it fails, so the pointer must not be used again.
    file_ = nullptr;
    if (!failed_) return true;
    error = Join({"cannot write '", path_, "': ",
                  std::strerror(writeErrno_ != 0 ? writeErrno_ : EIO)});
    return false;
}

// Call it straight after the failed operation, before another library call can change errno.
void TraceWriter::Fail() {
    failed_ = true;
    writeErrno_ = errno;
}

void TraceWriter::Begin(long frame, double time) {
    line_.clear();
    line_ += "{\"frame\":";
    json::AppendInteger(line_, frame);
    line_ += ",\"time\":";
    json::AppendNumber(line_, time);
}

// Needs an open file, which its callers check first. The line goes out in a single fwrite.
void TraceWriter::End() {
    line_ += "}\n";
    if (failed_) return;  // the trace is lost already; Close reports why
    // Cleared so that an old error is not taken for this one; if errno stays 0, Close reports EIO.
    errno = 0;
    if (std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size()) Fail();
    unflushed_ = true;
}

// Frames that wrote nothing cost no flush.
void TraceWriter::EndFrame() {
    if (flush_ != Flush::EveryFrame || !file_ || failed_ || !unflushed_) return;
    errno = 0;
    if (std::fflush(file_) != 0) Fail();
    unflushed_ = false;
}

void TraceWriter::Event(long frame, double time, const char* name, const double* args, int count) {
    // Tested before formatting, so an unused trace costs almost nothing.
    if (!file_ || failed_) return;
    Begin(frame, time);
    json::AppendKey(line_, "event");
    json::AppendString(line_, name);
    line_ += ",\"args\":[";
    // A count of 0 gives an empty array and never reads `args`.
    for (int i = 0; i < count; ++i) {
        if (i > 0) line_ += ',';
        json::AppendNumber(line_, args[i]);
    }
    line_ += ']';
    End();
}

void TraceWriter::Log(long frame, double time, engine::LogLevel level, std::string_view text) {
    if (!file_ || failed_) return;
    Begin(frame, time);
    json::AppendKey(line_, "log");
    json::AppendString(line_, engine::LogLevelName(level));
    json::AppendKey(line_, "text");
    json::AppendString(line_, text);
    End();
}

void TraceWriter::Load(long frame, double time, std::string_view scene) {
    if (!file_ || failed_) return;
    Begin(frame, time);
    json::AppendKey(line_, "load");
    json::AppendString(line_, scene);
    End();
}

void TraceWriter::Dump(long frame, double time) {
    if (!file_ || failed_) return;
    Begin(frame, time);
    json::AppendKey(line_, "dump");
    AppendSceneDump(line_);
    End();
}

}  // namespace session
