/*
 * Keeps the preferences text in the browser's localStorage through the page's bridge functions.
 * Texts that come back from the page are malloc'd, and Adopt takes them over, so a value or a
 * reason is freed once it is copied into a string.
 */
#include "platform/web/LocalStoragePrefs.h"

#include <cstdlib>
#include <ctime>

#include "platform/web/Bridge.h"

namespace platform::web {
namespace {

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
        // A missing key yields no reason from Read, so one is supplied here.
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
    // The copy is written before the key is removed: if the page refuses the write, for instance
    // for lack of space, the document is still under its key.
    if (char* reason = sf_storage_write(name.c_str(), text.c_str())) {
        error = Adopt(reason);
        return false;
    }
    sf_storage_remove(key_.c_str());
    movedTo = name;
    return true;
}

}  // namespace platform::web
