#include "app/headless/runner/Runner.h"

// content/Scenes.h declares content::RegisterScenes() once the game scene is built in code.
// (app/headless/CMakeLists.txt rebuilds this file when that header appears.)
#if __has_include("content/Scenes.h")
#include "content/Scenes.h"
#define STEPFALL_RUNNER_HAS_CONTENT_SCENES 1
#endif

namespace runner {

void RegisterContentScenes() {
#if defined(STEPFALL_RUNNER_HAS_CONTENT_SCENES)
    static bool registered = false;
    if (registered) return;
    registered = true;
    content::RegisterScenes();
#endif
}

}  // namespace runner
