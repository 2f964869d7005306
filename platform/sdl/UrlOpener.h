#pragma once
#include <string_view>

#include "engine/platform/Application.h"

namespace platform::sdl {

// Opens web links in the desktop's browser through SDL_OpenURL, never through a shell; any
// other link is refused with a warning.
class UrlOpener final : public engine::LinkOpener {
public:
    bool Open(std::string_view url) override;
};

}  // namespace platform::sdl
