#pragma once
#include <SDL.h>

#include "platform/common/KeyAxes.h"

namespace platform::sdl {

// SDL's name of a key as the games' key (the keypad's Enter is Enter).
platform::Key KeyFromSdl(SDL_Keycode key);

}  // namespace platform::sdl
