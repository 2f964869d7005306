#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace session {

// Helpers both executables read their command lines and files with.

// A whole decimal number in [min, max]: digits with an optional leading '-', nothing before or
// after (no '+', no spaces).
bool ParseWhole(const std::string& text, long long min, long long max, long long& out);
// A seed: digits only, any value that fits 64 bits.
bool ParseSeed(const std::string& text, std::uint64_t& out);
// "WIDTHxHEIGHT" (or "X"), each side a whole number in [min, max].
bool ParseSize(const std::string& text, long long min, long long max, int& width, int& height);
// Seconds > 0, a decimal number or a fraction such as 1/60.
bool ParsePositiveSeconds(const std::string& text, float& out);
// A chance: a decimal number from 0 to 1.
bool ParseChance(const std::string& text, float& out);

// One argument split into its flag and a value given after "=" ("--frames=10").
struct FlagArgument {
    std::string flag;
    std::string value;
    bool hasInlineValue = false;
};
FlagArgument SplitFlag(const std::string& argument);

// The largest script or replay file a run reads: a recorded hour takes about 3 MiB, so this only
// stops a device or a mistaken file from being read until memory runs out.
inline constexpr std::size_t kMaxRunFileBytes = 16u << 20;
// Reads the whole of a regular file of at most `limit` bytes; false with the reason in `error`
// when it cannot: missing, unreadable, not a regular file (a directory, a FIFO, a device: never
// blocks on a FIFO without a writer) or larger than the limit.
bool ReadFile(const std::string& path, std::string& text, std::string& error,
              std::size_t limit = kMaxRunFileBytes);
// Whether two paths name one file: the same inode when both exist, else the same absolute
// path once "." and ".." and the symbolic links of its existing part are resolved.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace session
