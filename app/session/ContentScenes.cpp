#include "app/session/ContentScenes.h"

#include "content/Scenes.h"

namespace session {

void RegisterContentScenes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    content::RegisterScenes();
}

}  // namespace session
