#pragma once
#include <string>

namespace session {

// Appends the summary's last keys: "scene" (the loaded scene's name, or null), "build_index"
// (its index in the game's build list, or null) and "bouncer" (null without an active
// PlayerController, else its position, velocity, flags and animation parameters).
void AppendSceneAndBouncer(std::string& out);

}  // namespace session
