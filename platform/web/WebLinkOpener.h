#pragma once
#include "engine/platform/Application.h"

namespace platform::web {

// Opens http and https links in a new browsing context with `noopener` (the page it opens
// cannot reach back to the game's); any other link is refused with a warning.
class WebLinkOpener final : public engine::LinkOpener {
public:
    bool Open(std::string_view url) override;
};

}  // namespace platform::web
