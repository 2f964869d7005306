/*
 * Registers one game's content and skips a repeated request for the same game.
 */
#include "app/session/ContentScenes.h"

#include "content/Scenes.h"

namespace session {

void RegisterContentScenes(std::string_view game) {
    static bool registered = false;
    static content::GameId current = content::GameId::Step;
    content::GameId wanted = content::GameId::Step;
    content::ParseGameId(game, wanted);
    // `current` starts as Step, so without `registered` a first request for "step" would be
    // skipped.
    if (registered && wanted == current) return;
    registered = true;
    current = wanted;
    content::RegisterGame(wanted);
}

}  // namespace session
