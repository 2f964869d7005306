/*
 * Records the requested link in the engine's application state, then passes it to the installed
 * opener. A refused link is recorded too but never reaches the opener.
 */
#include "engine/platform/Application.h"

#include "engine/detail/EngineState.h"
#include "engine/log/Log.h"
#include "engine/platform/WebLink.h"

namespace engine {

ApplicationState& Application::S() { return detail::State().application; }

bool Application::OpenURL(std::string_view url) {
    S().lastURL = std::string(url);
    if (!IsWebLink(url)) {
        Log::Warning("Not opening '" + std::string(url) + "': only http and https links are opened");
        return false;
    }
    return S().linkOpener != nullptr && S().linkOpener->Open(url);
}

}  // namespace engine
