#include "engine/platform/Application.h"

#include "engine/log/Log.h"
#include "engine/platform/WebLink.h"

namespace engine {

bool Application::OpenURL(std::string_view url) {
    s_.lastURL = std::string(url);
    if (!IsWebLink(url)) {
        Log::Warning("Not opening '" + std::string(url) + "': only http and https links are opened");
        return false;
    }
    return s_.linkOpener != nullptr && s_.linkOpener->Open(url);
}

}  // namespace engine
