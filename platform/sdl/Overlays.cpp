/*
 * Paints flat rectangles and centred text labels through SDL's renderer; presenting is left to the
 * caller.
 */
#include "platform/sdl/Overlays.h"

#include <cmath>

namespace platform::sdl {

void SdlPainter::Fill(float x, float y, float w, float h, platform::Rgba c) {
    const SDL_FRect rect{x, y, w, h};
    // Without blending, a translucent fill would replace what lies beneath.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

void SdlPainter::Label(const char* s, float pixels, bool bold, platform::Rgba c, float x, float y) {
    const TextTexture& t = text_.Get(s, static_cast<int>(std::lround(pixels)), bold);
    if (!t.texture) return;
    // Tint and alpha persist on the texture, so each draw sets both.
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    // (x, y) is the label's centre; rounding keeps the corner on whole pixels: x 100, width 31
    // gives 84.5, so 85.
    const SDL_FRect dst{std::round(x - 0.5f * static_cast<float>(t.width)), std::round(y - 0.5f * static_cast<float>(t.height)),
                        static_cast<float>(t.width), static_cast<float>(t.height)};
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
}

}  // namespace platform::sdl
