#include "engine/platform/Application.h"

namespace engine {

bool Application::OpenURL(std::string_view url) {
    s_.lastURL = std::string(url);
    return s_.linkOpener != nullptr && s_.linkOpener->Open(url);
}

}  // namespace engine
