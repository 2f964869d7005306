#pragma once
#include <string>
#include <string_view>

// The file operations behind the preferences store, POSIX only (the web build's file system
// emulates them). They report failures through error and never log; the store does that.
namespace engine::prefs_files {

enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file into contents.
ReadResult ReadWholeFile(const std::string& path, std::string& contents, std::string& error);

// Replaces path with contents so that a crash at any moment leaves the old file or the new one:
// write "<path>.tmp-<pid>", fsync it, rename it over path, fsync the directory (best effort).
// Creates missing parent directories.
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error);

// Renames path to "<path>.corrupt-<YYYYMMDD-HHMMSS>", adding "-2", "-3"... if that name is
// taken, so earlier copies are never replaced. movedTo receives the new name.
bool MoveAside(const std::string& path, std::string& movedTo, std::string& error);

// Deletes "<path>.tmp-<pid>" files whose process no longer exists (saves killed midway).
void RemoveStaleTemporaries(const std::string& path);

}  // namespace engine::prefs_files
