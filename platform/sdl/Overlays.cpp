#include "platform/sdl/Overlays.h"

#include <cmath>

#include "platform/common/OverlayPainter.h"

namespace platform::sdl {
namespace {

// The shared overlays drawn with SDL's renderer and the desktop's text textures.
class SdlPainter final : public platform::OverlayPainter {
public:
    SdlPainter(SDL_Renderer* renderer, TextTextures& text) : renderer_(renderer), text_(text) {}

    void Fill(float x, float y, float w, float h, platform::Rgba c) override {
        const SDL_FRect rect{x, y, w, h};
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &rect);
    }

    void Label(const char* s, float pixels, bool bold, platform::Rgba c, float x, float y) override {
        const TextTexture& t = text_.Get(s, static_cast<int>(std::lround(pixels)), bold);
        if (!t.texture) return;
        SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t.texture, c.a);
        const SDL_FRect dst{std::round(x - 0.5f * static_cast<float>(t.width)),
                            std::round(y - 0.5f * static_cast<float>(t.height)), static_cast<float>(t.width),
                            static_cast<float>(t.height)};
        SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
    }

private:
    SDL_Renderer* renderer_;
    TextTextures& text_;
};

}  // namespace

void DrawAdOverlay(SDL_Renderer* renderer, TextTextures& text, const OverlayAdService& ad, int width, int height) {
    SdlPainter painter(renderer, text);
    platform::PaintAdOverlay(painter, ad, width, height);
}

void DrawNotice(SDL_Renderer* renderer, TextTextures& text, const platform::Notice& notice, int width, int height) {
    SdlPainter painter(renderer, text);
    notice.Paint(painter, width, height);
}

void DrawPauseOverlay(SDL_Renderer* renderer, TextTextures& text, int width, int height) {
    SdlPainter painter(renderer, text);
    platform::PaintPauseOverlay(painter, width, height, kPauseHint);
}

}  // namespace platform::sdl
