#pragma once
#include <string>

namespace platform::sdl {

// Where the desktop keeps the preferences file: $XDG_DATA_HOME/stepfall/prefs.json when that
// is set to an absolute path, else $HOME/.local/share/stepfall/prefs.json; empty when neither
// is known. Takes the two variables' values (null when unset).
std::string PrefsPathFrom(const char* xdgDataHome, const char* home);

// The same, read from this process's environment.
std::string DefaultPrefsPath();

}  // namespace platform::sdl
