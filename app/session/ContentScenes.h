#pragma once
#include <string_view>

namespace session {

// Registers the build list, sprites and templates of content/'s game "step" or "bouncer";
// later calls do nothing unless they name the other game.
void RegisterContentScenes(std::string_view game = "step");

}  // namespace session
