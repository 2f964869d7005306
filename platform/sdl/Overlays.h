#pragma once
#include <SDL.h>

#include "platform/common/OverlayPainter.h"
#include "platform/sdl/TextTextures.h"

namespace platform::sdl {

// Paints the front ends' overlays (the ad, the pause screen) with SDL's renderer and the
// desktop's text textures.
class SdlPainter final : public platform::OverlayPainter {
public:
    SdlPainter(SDL_Renderer* renderer, TextTextures& text) : renderer_(renderer), text_(text) {}
    void Fill(float x, float y, float w, float h, platform::Rgba colour) override;
    void Label(const char* text, float pixels, bool bold, platform::Rgba colour, float x, float y) override;

private:
    SDL_Renderer* renderer_;
    TextTextures& text_;
};

}  // namespace platform::sdl
