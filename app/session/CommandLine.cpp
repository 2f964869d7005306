/*
 * Turns command-line text into checked numbers and flags, and reads run files under a size limit.
 * The number parsers wrap the C library's conversions and refuse what those would quietly accept,
 * such as leading spaces or trailing text. They report failure by returning false without a
 * message, whereas ReadFile also explains the reason.
 */
#include "app/session/CommandLine.h"

#include "app/session/TextJoin.h"
#include "engine/core/ReadAll.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

namespace session {

// strtoll itself skips leading spaces and takes a '+', so both are refused beforehand. It reports
// overflow only through errno, which must be cleared first. A lone "-" converts nothing and fails
// the end check. `out` is written only on success.
bool ParseWhole(const std::string& text, long long min, long long max, long long& out) {
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < min || value > max) return false;
    out = value;
    return true;
}

bool ParseSeed(const std::string& text, std::uint64_t& out) {
    // Requiring a digit first also keeps out '-', which strtoull would accept and wrap, reading
    // "-1" as the largest 64-bit value.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = value;
    return true;
}

bool ParseSize(const std::string& text, long long min, long long max, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    long long w = 0, h = 0;
    // The split is at the first x, so a second one lands in the height and fails there. The limits
    // passed in must fit an int, because the results are narrowed to int below.
    if (!ParseWhole(text.substr(0, x), min, max, w) || !ParseWhole(text.substr(x + 1), min, max, h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool ParsePositiveSeconds(const std::string& text, float& out) {
    const auto slash = text.find('/');
    // strtod also reads "inf" and "nan", which the finiteness test refuses; the empty test catches
    // a missing side, as in "1/".
    auto number = [](const std::string& s, double& v) {
        if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
        char* end = nullptr;
        v = std::strtod(s.c_str(), &end);
        return *end == '\0' && std::isfinite(v);
    };
    double value = 0.0;
    if (slash == std::string::npos) {
        if (!number(text, value)) return false;
    } else {
        double num = 0.0, den = 0.0;
        // A fraction is divided in double before narrowing: 1/40 gives 0.025.
        if (!number(text.substr(0, slash), num) || !number(text.substr(slash + 1), den) || den == 0.0) return false;
        value = num / den;
    }
    // Above the float range the conversion would be undefined (and an infinite frame useless).
    if (!(value > 0.0) || !(value <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(value);
    // A tiny positive double can round to zero as a float, so the sign is tested again after the
    // conversion. In that case `out` has already been set to 0.
    return out > 0.0f;
}

bool ParseChance(const std::string& text, float& out) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (*end != '\0' || !(value >= 0.0 && value <= 1.0)) return false;
    out = static_cast<float>(value);
    return true;
}

FlagArgument SplitFlag(const std::string& argument) {
    FlagArgument result{argument, {}, false};
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // Other arguments come back whole in `flag`.
    if (argument.rfind("--", 0) != 0) return result;
    // Only the first '=' splits, so "--prefs=a=b" has the value "a=b". The separate boolean tells
    // "--prefs=" with an empty value from "--prefs" with none.
    if (const auto eq = argument.find('='); eq != std::string::npos) {
        result.value = argument.substr(eq + 1);
        result.flag.resize(eq);
        result.hasInlineValue = true;
    }
    return result;
}

bool ReadFile(const std::string& path, std::string& text, std::string& error, std::size_t limit) {
    text.clear();
    // Non-blocking, so opening a FIFO that has no writer returns at once; fstat then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The checks use the open descriptor rather than the path, so they describe the very file that
    // is read. From here on each return has to close it.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file";
        ::close(fd);
        return false;
    }
    // Built early because two checks below share it. A limit of whole mebibytes is shown in MiB,
    // so 16777216 reads as 16; others are shown in bytes.
    const std::string tooLarge =
        limit % (1u << 20) == 0 ? Join({"larger than the ", std::to_string(limit >> 20), " MiB a run file may be"})
                                : Join({"larger than the ", std::to_string(limit), " bytes a run file may be"});
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        error = tooLarge;
        ::close(fd);
        return false;
    }
    text.reserve(static_cast<std::size_t>(info.st_size));
    // The size can change while it is read (a file still being written): the read stops past the limit.
    const int failed = engine::ReadAll(fd, text, limit);
    ::close(fd);
    // A nonzero result is treated as an errno value, with EFBIG meaning the limit was passed
    // during the read. Bytes already read are discarded so that a failure leaves `text` empty.
    if (failed != 0) {
        error = failed == EFBIG ? tooLarge : std::strerror(failed);
        text.clear();
        return false;
    }
    return true;
}

// Device and inode together identify a file, so hard links and symbolic links to it match as well.
// The path comparison covers files that do not exist yet, and an error in resolving either path
// counts as different.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    std::error_code ea, eb;
    const auto ca = std::filesystem::weakly_canonical(a, ea);
    const auto cb = std::filesystem::weakly_canonical(b, eb);
    return !ea && !eb && ca == cb;
}

}  // namespace session
