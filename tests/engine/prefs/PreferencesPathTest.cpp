// Paths that are not a regular file, and saves whose system calls fail: the store never
// renames, replaces or blocks on what is there, and a failed step leaves the old file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsFiles.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/support/NodeGuard.h"

namespace {

using engine::CapturingLogSink;
using engine::LogLevel;
using engine::Preferences;
using prefs_test::HasLine;
using prefs_test::ReadBytes;
using prefs_test::TempDir;
using prefs_test::WriteBytes;
namespace fs = std::filesystem;

// The file type at path, not following a symbolic link.
fs::file_type TypeAt(const std::string& path) { return fs::symlink_status(path).type(); }

struct OddPath {
    const char* what;
    const char* kind;                                     // as the error names it
    std::function<bool(const TempDir&, const std::string&)> make;  // false: cannot be made here
};

const OddPath kOddPaths[] = {
    {"directory with contents", "a directory",
     [](const TempDir&, const std::string& path) {
         fs::create_directory(path);
         WriteBytes(path + "/inside.txt", "kept");
         return true;
     }},
    // Under node, mkfifo and mknod report success without making a FIFO or a device on the real
    // file system, so those two cases cannot be made there.
    {"FIFO", "a FIFO",
     [](const TempDir&, const std::string& path) {
         return !STEPFALL_UNDER_NODE && ::mkfifo(path.c_str(), 0644) == 0;
     }},
    {"character device", "a device",
     [](const TempDir&, const std::string& path) {
         return !STEPFALL_UNDER_NODE && ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // what /dev/null is
     }},
    {"socket", "a socket",
     [](const TempDir&, const std::string& path) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address {};
         address.sun_family = AF_UNIX;
         if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
         path.copy(address.sun_path, path.size());
         const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
         ::close(fd);
         return bound;
     }},
    {"symbolic link to a good file", "a symbolic link",
     [](const TempDir& dir, const std::string& path) {
         WriteBytes(dir.File("target.json"), R"({"version":1,"values":{"SCORE":{"int":5}}})");
         fs::create_symlink(dir.File("target.json"), path);
         return true;
     }},
    {"dangling symbolic link", "a symbolic link",
     [](const TempDir& dir, const std::string& path) {
         fs::create_symlink(dir.File("nowhere.json"), path);
         return true;
     }},
};

// A directory as the prefs path was once renamed to "prefs.json.corrupt-..." with everything in
// it and replaced by a new file; a device was renamed too, a symbolic link replaced by a file,
// and a FIFO blocked the start for ever. Now: an error naming what is there, an empty store in
// memory, and the path as it was, through loads and saves.
TEST(PreferencesPath, WhatIsNotARegularFileIsNeverMovedReplacedOrWaitedOn) {
    for (const OddPath& odd : kOddPaths) {
        SCOPED_TRACE(odd.what);
        TempDir dir;
        const std::string path = dir.File("prefs.json");
        if (!odd.make(dir, path)) {
            std::printf("[  SKIPPED ] %s: cannot be made here\n", odd.what);
            continue;
        }
        const fs::file_type type = TypeAt(path);
        const auto namesBefore = dir.Names();

        CapturingLogSink sink;
        Preferences prefs(path);
        EXPECT_FALSE(prefs.Load());
        EXPECT_EQ(prefs.Count(), 0u);
        EXPECT_TRUE(HasLine(sink, LogLevel::Error, {path, odd.kind, "in memory"}));

        // The game runs on in memory; its saves are refused, not written over the path.
        prefs.SetInt("SCORE", 9);
        EXPECT_FALSE(prefs.Save());
        EXPECT_TRUE(HasLine(sink, LogLevel::Error, {"not saving", path, odd.kind}));
        EXPECT_EQ(prefs.GetInt("SCORE"), 9);

        EXPECT_EQ(TypeAt(path), type);
        EXPECT_EQ(dir.Names(), namesBefore);  // nothing moved aside, no temporary left
        if (type == fs::file_type::directory) {
            EXPECT_EQ(ReadBytes(path + "/inside.txt"), "kept");
        }
        if (fs::exists(dir.File("target.json"))) {
            EXPECT_EQ(ReadBytes(dir.File("target.json")), R"({"version":1,"values":{"SCORE":{"int":5}}})");
        }
    }
}

// A store that never loaded still checks before it renames over the path.
TEST(PreferencesPath, SaveWithoutLoadDoesNotReplaceASymbolicLink) {
    TempDir dir;
    const std::string path = dir.File("prefs.json");
    WriteBytes(dir.File("target.json"), "target bytes");
    fs::create_symlink(dir.File("target.json"), path);
    CapturingLogSink sink;
    Preferences prefs(path);
    prefs.SetInt("SCORE", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(HasLine(sink, LogLevel::Error, {"cannot save", path, "a symbolic link"}));
    EXPECT_EQ(TypeAt(path), fs::file_type::symlink);
    EXPECT_EQ(ReadBytes(dir.File("target.json")), "target bytes");
}

// A directory the process may not write to. Root may write anywhere, so there it proves nothing.
TEST(PreferencesPath, AReadOnlyDirectoryFailsTheSaveAndKeepsTheFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores directory permissions";
    TempDir dir;
    const std::string path = dir.File("prefs.json");
    Preferences prefs(path);
    prefs.SetInt("SCORE", 1);
    ASSERT_TRUE(prefs.Save());
    const std::string old = ReadBytes(path);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
    CapturingLogSink sink;
    prefs.SetInt("SCORE", 2);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(HasLine(sink, LogLevel::Error, {"cannot save", path}));
    ::chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(ReadBytes(path), old);
}

// --- Each step of a save failing in turn ------------------------------------------------------

enum class Step { Write, PartialWrite, Fsync, Rename, DirectoryFsync, DirectoryFsyncUnsupported };
Step g_failing = Step::Write;
int g_errno = 0;

ssize_t FailingWrite(int fd, const void* data, size_t size) {
    if (g_failing == Step::Write) {
        errno = g_errno;
        return -1;
    }
    if (g_failing == Step::PartialWrite) {
        // Half goes out, then the disk is full.
        static bool wroteHalf = false;
        wroteHalf = !wroteHalf;
        if (wroteHalf) return ::write(fd, data, size / 2);
        errno = g_errno;
        return -1;
    }
    return ::write(fd, data, size);
}
int FailingFsync(int fd) {
    if (g_failing != Step::Fsync) return ::fsync(fd);
    errno = g_errno;
    return -1;
}
int FailingRename(const char* from, const char* to) {
    if (g_failing != Step::Rename) return std::rename(from, to);
    errno = g_errno;
    return -1;
}
int FailingDirectoryFsync(int fd) {
    if (g_failing != Step::DirectoryFsync && g_failing != Step::DirectoryFsyncUnsupported) return ::fsync(fd);
    errno = g_errno;
    return -1;
}
const engine::prefs_files::FileOps kFailingOps = {FailingWrite, FailingFsync, FailingRename, FailingDirectoryFsync};

class FileOpsScope {
public:
    FileOpsScope() { engine::prefs_files::SetFileOpsForTesting(&kFailingOps); }
    ~FileOpsScope() { engine::prefs_files::SetFileOpsForTesting(nullptr); }
    FileOpsScope(const FileOpsScope&) = delete;
    FileOpsScope& operator=(const FileOpsScope&) = delete;
};

TEST(PreferencesPath, EachStepOfASaveThatFailsKeepsTheOldFileAndIsReported) {
    const struct {
        const char* what;
        Step step;
        int err;
        const char* message;  // part of the error; nullptr: the save succeeds
        bool newFileInPlace;
    } cases[] = {
        {"full disk at the first write", Step::Write, ENOSPC, "cannot write", false},
        {"full disk after a partial write", Step::PartialWrite, ENOSPC, "cannot write", false},
        {"I/O error in write", Step::Write, EIO, "cannot write", false},
        {"fsync of the file", Step::Fsync, EIO, "cannot flush to disk", false},
        {"rename on a read-only file system", Step::Rename, EROFS, "cannot rename", false},
        {"rename across devices", Step::Rename, EXDEV, "cannot rename", false},
        {"fsync of the directory", Step::DirectoryFsync, EIO, "cannot flush to disk the directory", true},
        {"directory fsync not supported", Step::DirectoryFsyncUnsupported, EINVAL, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.File("prefs.json");
        Preferences prefs(path);
        prefs.SetString("NAME", std::string(100000, 'o'));  // several writes' worth
        ASSERT_TRUE(prefs.Save());
        const std::string old = ReadBytes(path);

        prefs.SetString("NAME", std::string(100000, 'n'));
        const std::string wanted = prefs.ToJsonText();
        CapturingLogSink sink;
        bool saved = false;
        {
            g_failing = c.step;
            g_errno = c.err;
            const FileOpsScope failing;
            saved = prefs.Save();
        }
        EXPECT_EQ(saved, c.message == nullptr);
        if (c.message) {
            EXPECT_TRUE(HasLine(sink, LogLevel::Error, {"cannot save", path, c.message, std::strerror(c.err)}));
        } else {
            EXPECT_TRUE(sink.lines.empty());
        }
        EXPECT_EQ(ReadBytes(path), c.newFileInPlace ? wanted : old);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"prefs.json"});  // no temporary left

        // The next save, with the system working again, goes through.
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(ReadBytes(path), wanted);
    }
}

}  // namespace
