#include "platform/web/LocalStoragePrefs.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/log/Log.h"
#include "platform/web/Bridge.h"

namespace platform::web {
namespace {

// What of a damaged document is kept when the whole does not fit beside the saves to come: its
// start, enough to see what it was, halved until it fits, down to the smallest worth keeping.
constexpr std::size_t kKeptPart = 64 * 1024;
constexpr std::size_t kSmallestPart = 1024;

// The longest start of `text` at most `bytes` long that does not cut a UTF-8 sequence.
std::string StartOf(const std::string& text, std::size_t bytes) {
    std::size_t n = std::min(bytes, text.size());
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0u) == 0x80u) --n;
    return text.substr(0, n);
}

// Takes a malloc'd text from the page.
std::string Adopt(char* text) {
    std::string s = text ? text : "";
    std::free(text);
    return s;
}

}  // namespace

engine::prefs_files::ReadResult LocalStoragePrefs::Read(std::string& text, std::string& error) {
    char* out = nullptr;
    const int found = sf_storage_read(key_.c_str(), &out);
    if (found == 0) return engine::prefs_files::ReadResult::Missing;
    if (found < 0) {
        error = Adopt(out);
        return engine::prefs_files::ReadResult::Failed;
    }
    text = Adopt(out);
    return engine::prefs_files::ReadResult::Ok;
}

bool LocalStoragePrefs::Write(std::string_view text, std::string& error) {
    // The bridge takes no length, so the view is copied to get a terminating null.
    const std::string value(text);
    if (char* reason = sf_storage_write(key_.c_str(), value.c_str())) {
        error = Adopt(reason);
        return false;
    }
    return true;
}

bool LocalStoragePrefs::MoveAside(std::string& movedTo, std::string& error) {
    std::string text;
    if (Read(text, error) != engine::prefs_files::ReadResult::Ok) {
        if (error.empty()) error = "the value is gone";
        return false;
    }
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    std::string name = key_ + ".corrupt-" + stamp;
    for (int n = 2; sf_storage_has(name.c_str()); ++n) name = key_ + ".corrupt-" + stamp + "-" + std::to_string(n);
    char* reason = sf_storage_write(name.c_str(), text.c_str());
    if (reason == nullptr) {
        sf_storage_remove(key_.c_str());
        movedTo = name;
        return true;
    }
    // No room for a copy (the damaged value may be what fills the storage). Left in its place
    // it would stop every save for good, so it leaves all the same: its start is kept when that
    // fits once it is gone, else it is dropped, and the log says which and why.
    const std::string why = Adopt(reason);
    const std::string size = std::to_string(text.size()) + " bytes";
    sf_storage_remove(key_.c_str());
    for (std::size_t part = std::min(kKeptPart, text.size() / 2); part >= kSmallestPart; part /= 2) {
        const std::string start = StartOf(text, part);
        if (char* refused = sf_storage_write(name.c_str(), start.c_str())) {
            std::free(refused);
            continue;
        }
        engine::Log::Warning("Preferences: the damaged " + Name() + " (" + size + ") did not fit whole beside it (" + why +
                             "); kept its first " + std::to_string(start.size()) + " bytes as " + name);
        movedTo = name + " (its first " + std::to_string(start.size()) + " of " + size + ")";
        return true;
    }
    engine::Log::Warning("Preferences: the damaged " + Name() + " (" + size + ") could not be kept (" + why +
                         "); dropped it so that the game saves again");
    movedTo = "nowhere (dropped: no room)";
    return true;
}

}  // namespace platform::web
