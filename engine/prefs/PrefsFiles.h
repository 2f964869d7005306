#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>

// The file operations behind the preferences store, POSIX only (the web build's file system
// emulates them). They report failures through error and never log; the store does that.
namespace engine::prefs_files {

enum class ReadResult { Ok, Missing, Failed, NotRegular };

// What a path names, looked at without following a symbolic link. Only a regular file (or
// nothing yet) can hold the store: a directory, a device, a FIFO, a socket or a symbolic link
// would be destroyed by moving it aside or replacing it, and a FIFO would block the read.
enum class PathKind { Missing, Regular, Unusable };
// Unusable fills error with why ("<path> is a directory, not a regular file", ...).
PathKind InspectPath(const std::string& path, std::string& error);

// Reads the whole file into contents. The open neither follows a symbolic link nor waits on a
// FIFO, and what it opened must be a regular file (NotRegular otherwise), so a path swapped
// after InspectPath still cannot block or be read as the store.
ReadResult ReadWholeFile(const std::string& path, std::string& contents, std::string& error);

// Replaces path with contents so that a crash at any moment leaves the old file or the new one:
// write "<path>.tmp-<pid>", fsync it, rename it over path, fsync the directory. Creates missing
// parent directories. A failure before the rename leaves the old file as it was; a failed
// directory fsync (other than a file system that does not support one) is reported too, with
// the new file already in place.
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error);

// Renames path to "<path>.corrupt-<YYYYMMDD-HHMMSS>", adding "-2", "-3"... if that name is
// taken, so earlier copies are never replaced. movedTo receives the new name.
bool MoveAside(const std::string& path, std::string& movedTo, std::string& error);

// Deletes "<path>.tmp-<pid>" files whose process no longer exists (saves killed midway).
void RemoveStaleTemporaries(const std::string& path);
// The same for every "<name><suffix>.tmp-<pid>" in a folder of files written atomically
// (the kept runs: suffix ".replay").
void RemoveStaleTemporariesIn(const std::string& folder, std::string_view suffix);

// The system calls of a save, replaceable so that tests can make each step fail in turn.
struct FileOps {
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);  // of the temporary file
    int (*rename)(const char* from, const char* to);
    int (*fsyncDirectory)(int fd);
};
// ops must outlive its use; nullptr restores the real calls.
void SetFileOpsForTesting(const FileOps* ops);

}  // namespace engine::prefs_files
