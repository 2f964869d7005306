/*
 * Checks a link's scheme before handing it to SDL, and logs refusals and failures.
 */
#include "platform/sdl/UrlOpener.h"

#include <SDL.h>

#include <string>

#include "engine/log/Log.h"

namespace platform::sdl {

bool UrlOpener::Open(std::string_view url) {
    // A string_view need not end in a null, which SDL_OpenURL's argument must.
    const std::string link(url);
    if (!IsWebLink(url)) {
        engine::Log::Warning("Not opening '" + link + "': only http and https links are opened");
        return false;
    }
    if (SDL_OpenURL(link.c_str()) != 0) {
        engine::Log::Warning("Cannot open '" + link + "': " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform::sdl
