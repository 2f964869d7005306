#pragma once
#include <SDL.h>

#include "platform/common/KeyAxes.h"

namespace platform::sdl {

// SDL's name of a key as the games' key (the keypad's Enter is Enter).
platform::Key KeyFromSdl(SDL_Keycode key);
// Passes a key event on to `keys`; other events are ignored.
void ApplyKeyEvent(platform::KeyAxes& keys, const SDL_Event& event);

}  // namespace platform::sdl
