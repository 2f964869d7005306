#include "platform/sdl/PrefsLocation.h"

#include <cstdlib>

namespace platform::sdl {

std::string PrefsPathFrom(const char* xdgDataHome, const char* home) {
    // The XDG base directory rules: a relative value is invalid and is ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/stepfall/prefs.json";
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/stepfall/prefs.json";
    return {};
}

std::string DefaultPrefsPath() { return PrefsPathFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

}  // namespace platform::sdl
