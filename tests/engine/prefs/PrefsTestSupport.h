/*
 * Helpers shared by the preference tests: a temporary directory that cleans up after itself, raw
 * reading and writing of files, and a search through captured log lines. A test usually creates a
 * TempDir first, builds paths from it with File, and lets its destructor remove whatever the
 * stores left behind. The file helpers work on exact bytes, so tests can compare or plant
 * documents without any newline translation.
 */
#pragma once
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace prefs_test {

// A fresh directory per test, removed with everything in it afterwards.
class TempDir {
public:
    // mkdtemp replaces the X characters in place, so it needs a writable buffer and not a literal.
    // If it fails, path_ stays empty.
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "stepfall-prefs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    // The error_code overload reports failure without throwing, which matters in a destructor. The
    // check on path_ skips removal when no directory was made.
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same directory a second time, while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

    // Names in the directory whose name starts with prefix, sorted.
    std::vector<std::string> Names(std::string_view prefix = {}) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            std::string name = entry.path().filename().string();
            // A name shorter than the prefix compares unequal, and an empty prefix matches every
            // name.
            if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(std::move(name));
        }
        // Directory iteration has no defined order, so sorting is what lets tests compare whole
        // lists.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The link itself is examined, not its target, so a dangling symbolic link still counts as
// existing.
inline bool Exists(const std::string& path) { return std::filesystem::exists(std::filesystem::symlink_status(path)); }

// True when sink holds a line of that level containing every one of the pieces.
inline bool HasLine(const engine::CapturingLogSink& sink, engine::LogLevel level,
                    std::initializer_list<std::string_view> pieces) {
    for (const auto& line : sink.lines) {
        if (line.level != level) continue;
        bool all = true;
        // Pieces may appear in any order, but one line must hold them all.
        for (std::string_view piece : pieces) all = all && line.text.find(piece) != std::string::npos;
        if (all) return true;
    }
    return false;
}

}  // namespace prefs_test
