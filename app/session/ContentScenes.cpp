/*
 * Remembers the last registered game in function statics, so content::RegisterGame runs only when
 * the requested game changes.
 */
#include "app/session/ContentScenes.h"

namespace session {

void RegisterContentScenes(content::GameId game) {
    static bool registered = false;
    static content::GameId current = content::GameId::Step;
    if (registered && game == current) return;
    registered = true;
    current = game;
    content::RegisterGame(game);
}

}  // namespace session
