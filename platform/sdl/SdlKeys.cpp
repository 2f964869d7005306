/*
 * Translates SDL keycodes through one stateless switch; a keycode with no case of its own comes
 * back as Key::Other.
 */
#include "platform/sdl/SdlKeys.h"

namespace platform::sdl {

platform::Key KeyFromSdl(SDL_Keycode key) {
    using platform::Key;
    // Keycodes follow the keyboard layout, not the key's position: on a French AZERTY keyboard,
    // SDLK_a comes from the key marked Q on a US one.
    switch (key) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_a: return Key::A;
        case SDLK_d: return Key::D;
        case SDLK_s: return Key::S;
        case SDLK_w: return Key::W;
        case SDLK_p: return Key::P;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return Key::Other;
    }
}

}  // namespace platform::sdl
