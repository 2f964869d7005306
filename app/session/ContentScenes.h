#pragma once
#include "content/Games.h"

namespace session {

// Registers the build list, sprites and templates of content/'s `game`; later calls do
// nothing unless they name another game.
void RegisterContentScenes(content::GameId game = content::GameId::Step);

}  // namespace session
