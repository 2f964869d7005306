#pragma once
#include <SDL.h>

#include "engine/render/SpriteArt.h"

namespace platform::sdl {

// Copies opaque art (RGBA32) 1:1 to (x, y) of `target`, each colour channel multiplied by the
// tint's (c * t / 255, rounded down), within the target's clip rectangle: byte for byte what
// SDL's software renderer writes for the art's ARGB8888 texture colour-modulated and copied
// unblended, several times faster (four pixels at a time). Targets of ARGB8888 (alpha kept)
// and RGB888 (fourth byte 0) only; false, with nothing drawn, for any other or a surface that
// must be locked.
// Whether CopyTintedOpaque writes into `target`.
bool CanCopyTintedInto(const SDL_Surface* target);
// `within`, when given, limits the copy to that part of the target.
bool CopyTintedOpaque(const engine::SpriteImage& art, int x, int y, SDL_Color tint, SDL_Surface* target,
                      const SDL_Rect* within = nullptr);

}  // namespace platform::sdl
