#include "platform/sdl/SdlRuntime.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/log/Log.h"
#include "platform/sdl/QuietSoundLibraries.h"

namespace platform::sdl {

SdlRuntime::SdlRuntime(const SdlRuntimeDef& def) {
    // Each physical press is read from one source: mouse clicks stay mouse events, and the
    // mouse events that SDL makes from fingers are dropped by the input translator.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The game is paced by sleeping; a minimised window must not block the loop elsewhere.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error_ = std::string("SDL does not start: ") + SDL_GetError();
        return;
    }
    subsystems_ = SDL_INIT_EVENTS | SDL_INIT_TIMER;
    if (def.video) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error_ = std::string("no display: ") + SDL_GetError();
            return;
        }
        subsystems_ |= SDL_INIT_VIDEO;
    }
    if (def.audio) {
        SilenceAlsaErrors();
        int started = -1;
        {
            const QuietStandardError quiet;  // the drivers' own complaints; the warning says it
            started = SDL_InitSubSystem(SDL_INIT_AUDIO);
        }
        if (started == 0) {
            subsystems_ |= SDL_INIT_AUDIO;
            audio_ = true;
        } else {
            engine::Log::Warning(std::string("No sound: the audio system does not start: ") + SDL_GetError());
        }
    }
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf does not start: ") + TTF_GetError();
        return;
    }
    ttf_ = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error_ = std::string("SDL_image has no PNG support: ") + IMG_GetError();
        return;
    }
    image_ = true;
}

SdlRuntime::~SdlRuntime() {
    if (image_) IMG_Quit();
    if (ttf_) TTF_Quit();
    if (subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
    SDL_Quit();
}

}  // namespace platform::sdl
