#pragma once
#include <string_view>

#include "engine/platform/Application.h"
#include "engine/platform/WebLink.h"

namespace platform::sdl {

// The only links the desktop opens.
using engine::IsWebLink;

// Opens web links in the desktop's browser through SDL_OpenURL, never through a shell; any
// other link is refused with a warning.
class UrlOpener final : public engine::LinkOpener {
public:
    bool Open(std::string_view url) override;
};

}  // namespace platform::sdl
