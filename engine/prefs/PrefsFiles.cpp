/*
 * Loads, atomically replaces, sets aside and cleans up files on a POSIX file system. A save
 * creates the parent directories, refuses a target that is not a regular file, writes and flushes
 * a temporary beside it, renames that over the target and then flushes the directory. The
 * temporary's name carries the writer's process id, which cleanup later uses to tell abandoned
 * files from those of a running process. The save's write, flush and rename calls go through the
 * shared g_ops table, so tests can replace them.
 */
#include "engine/prefs/PrefsFiles.h"

#include "engine/core/ReadAll.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace engine::prefs_files {
namespace {

constexpr const char* kTemporaryInfix = ".tmp-";

// File and directory flushes have separate slots, so either can be replaced without the other.
const FileOps kRealOps = {::write, ::fsync, ::rename, ::fsync};
const FileOps* g_ops = &kRealOps;

// Takes err as an argument because later calls may overwrite errno before the text is built.
std::string Describe(std::string_view what, const std::string& path, int err) {
    std::string text(what);
    text += ' ';
    text += path;
    text += ": ";
    text += std::strerror(err);
    return text;
}

// "a/b.json" gives "a", "/b.json" gives "/" and "b.json" gives ".".
std::string ParentDirectory(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// mkdir -p: creates every missing directory along dir.
bool MakeDirectories(const std::string& dir, std::string& error) {
    // stat follows symbolic links, so a link to a directory is accepted here, unlike in
    // InspectPath.
    struct stat info {};
    if (::stat(dir.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return true;
        error = Describe("cannot use as a directory", dir, ENOTDIR);
        return false;
    }
    const std::string parent = ParentDirectory(dir);
    // Parents are made first. For "a/b" the recursion visits "a" and then "."; the roots "." and
    // "/" are their own parents, which ends it.
    if (parent != dir && !MakeDirectories(parent, error)) return false;
    // EEXIST is accepted because another process may create the directory between the stat and
    // this call.
    if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
        error = Describe("cannot create directory", dir, errno);
        return false;
    }
    return true;
}

bool WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from the first unwritten
        // byte; one interrupted by a signal is retried.
        const ssize_t written = g_ops->write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable. A file system that cannot fsync a directory says so with
// EINVAL or ENOTSUP; that only weakens durability after a power cut and is not a failure.
bool SyncDirectory(const std::string& dir, std::string& error) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;  // nothing to sync through; the rename stands
    // errno is copied on the next line because close may change it.
    const int result = g_ops->fsyncDirectory(fd);
    const int err = errno;
    ::close(fd);
    if (result == 0 || err == EINVAL || err == ENOTSUP || err == EOPNOTSUPP) return true;
    error = Describe("saved, but cannot flush to disk the directory", dir, err);
    return false;
}

const char* NonRegularKind(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string NotRegular(const std::string& path, mode_t mode) {
    return path + " is " + NonRegularKind(mode) + ", not a regular file";
}

// lstat counts a dangling symbolic link as existing, so its name is not taken as free.
bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    // These zeros remain as the stamp if the local time cannot be worked out.
    char text[32] = "00000000-000000";
    if (::localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

// The table is kept by pointer, so ops must stay alive until another call replaces it; null
// restores the real calls.
void SetFileOpsForTesting(const FileOps* ops) { g_ops = ops != nullptr ? ops : &kRealOps; }

// lstat examines a symbolic link itself, not its target, so links come out as Unusable. error is
// written only for that result.
PathKind InspectPath(const std::string& path, std::string& error) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        // A missing parent is fine too: the first save creates it.
        if (errno == ENOENT) return PathKind::Missing;
        error = Describe("cannot look at", path, errno);
        return PathKind::Unusable;
    }
    if (S_ISREG(info.st_mode)) return PathKind::Regular;
    error = NotRegular(path, info.st_mode);
    return PathKind::Unusable;
}

ReadResult ReadWholeFile(const std::string& path, std::string& contents, std::string& error) {
    contents.clear();
    // O_NOFOLLOW makes a final symbolic link fail with ELOOP, and O_NONBLOCK keeps a FIFO without
    // a writer from blocking the open. The type is then checked on the open descriptor, so it
    // describes the very file that gets read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        if (errno == ELOOP) {  // the last component is a symbolic link
            error = path + " is a symbolic link, not a regular file";
            return ReadResult::NotRegular;
        }
        error = Describe("cannot open", path, errno);
        return ReadResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = NotRegular(path, info.st_mode);
        ::close(fd);
        return ReadResult::NotRegular;
    }
    const int failed = ReadAll(fd, contents);
    ::close(fd);
    if (failed != 0) {
        error = Describe("cannot read", path, failed);
        return ReadResult::Failed;
    }
    return ReadResult::Ok;
}

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error) {
    const std::string dir = ParentDirectory(path);
    if (!MakeDirectories(dir, error)) return false;

    // Renaming over anything but a regular file would destroy it (a symbolic link would be
    // replaced, not followed); a directory would make the rename fail anyway.
    if (std::string why; InspectPath(path, why) == PathKind::Unusable) {
        error = why;
        return false;
    }
    // Being in the target's directory keeps the rename within one file system. Process 412 saving
    // "p.json" writes "p.json.tmp-412", the form RemoveDeadTemporaries parses.
    const std::string temporary = path + kTemporaryInfix + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = Describe("cannot create", temporary, errno);
        return false;
    }
    // Shared exit for failures before the rename takes effect: it removes the temporary and leaves
    // the target untouched.
    const auto fail = [&](std::string_view step, const std::string& subject, int err) {
        error = Describe(step, subject, err);
        ::unlink(temporary.c_str());
        return false;
    };
    // Unbuffered writes, so the fsync covers everything written.
    if (!WriteAll(fd, contents)) {
        const int err = errno;
        ::close(fd);
        return fail("cannot write", temporary, err);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name on incomplete contents.
    if (g_ops->fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail("cannot flush to disk", temporary, err);
    }
    if (::close(fd) != 0) return fail("cannot close", temporary, errno);
    if (g_ops->rename(temporary.c_str(), path.c_str()) != 0) {
        const int err = errno;
        return fail("cannot rename " + temporary + " to", path, err);
    }
    // A false result from here still leaves the new contents in place under path.
    return SyncDirectory(dir, error);
}

bool MoveAside(const std::string& path, std::string& movedTo, std::string& error) {
    if (InspectPath(path, error) != PathKind::Regular) return false;  // only a file is ever moved
    const std::string stem = path + ".corrupt-" + Timestamp();
    movedTo = stem;
    // If the stem is taken, the names tried are stem-2, stem-3 and so on up to stem-9999, since
    // rename would silently replace an existing file.
    for (int counter = 2; Exists(movedTo); ++counter) {
        if (counter > 9999) {
            error = Describe("no free name to move aside", path, EEXIST);
            return false;
        }
        movedTo = stem + "-" + std::to_string(counter);
    }
    if (::rename(path.c_str(), movedTo.c_str()) != 0) {
        error = Describe("cannot move aside", path, errno);
        return false;
    }
    std::string ignored;  // the move is done; a directory that will not sync changes nothing here
    (void)SyncDirectory(ParentDirectory(path), ignored);
    return true;
}

namespace {

// Deletes each temporary in `dir` whose name `stem` accepts (the part before ".tmp-<pid>") and
// whose process is known to be gone: a live one may be between write and rename.
template <typename StemTest>
void RemoveDeadTemporaries(const std::string& dir, StemTest&& stem) {
    DIR* listing = ::opendir(dir.c_str());
    if (listing == nullptr) return;
    const std::string_view infix = kTemporaryInfix;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name(entry->d_name);
        // The last infix counts: "a.tmp-1.tmp-22" splits into the stem "a.tmp-1" and the digits
        // "22".
        const std::size_t at = name.rfind(infix);
        if (at == std::string_view::npos || !stem(name.substr(0, at))) continue;
        const std::string digits(name.substr(at + infix.size()));
        char* end = nullptr;
        const long pid = std::strtol(digits.c_str(), &end, 10);
        // The whole tail must parse as a positive number, because kill treats zero and negative
        // ids as process groups. This process's own temporary is kept too.
        if (digits.empty() || end != digits.c_str() + digits.size() || pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 only probes for the process. Just ESRCH proves it gone; EPERM, for one, means
        // it exists under another user.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink((dir + "/" + std::string(name)).c_str());
    }
    ::closedir(listing);
}

}  // namespace

// Accepts only temporaries of this exact file, so those of its neighbours stay.
void RemoveStaleTemporaries(const std::string& path) {
    const std::string base = BaseName(path);
    RemoveDeadTemporaries(ParentDirectory(path), [&](std::string_view stem) { return stem == base; });
}

void RemoveStaleTemporariesIn(const std::string& folder, std::string_view suffix) {
    RemoveDeadTemporaries(folder, [&](std::string_view stem) {
        // The strict comparison demands at least one character before the suffix and keeps the
        // subtraction from wrapping: with ".json", "a.json" matches but ".json" does not.
        return stem.size() > suffix.size() && stem.substr(stem.size() - suffix.size()) == suffix;
    });
}

}  // namespace engine::prefs_files
