#include "platform/sdl/Overlays.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/PixelMath.h"

namespace platform::sdl {
namespace {

void Fill(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &rect);
}

// A label centred on (x, y), SDL coordinates.
void Label(SDL_Renderer* renderer, TextTextures& text, const char* s, float pixels, bool bold, SDL_Color c, float x,
           float y) {
    const TextTexture& t = text.Get(s, static_cast<int>(std::lround(pixels)), bold);
    if (!t.texture) return;
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    const SDL_FRect dst{std::round(x - 0.5f * static_cast<float>(t.width)),
                        std::round(y - 0.5f * static_cast<float>(t.height)), static_cast<float>(t.width),
                        static_cast<float>(t.height)};
    SDL_RenderCopyF(renderer, t.texture, nullptr, &dst);
}

constexpr SDL_Color kBackdrop{20, 18, 32, 255};
constexpr SDL_Color kPanel{48, 42, 74, 255};
constexpr SDL_Color kPanelEdge{84, 76, 122, 255};
constexpr SDL_Color kTrack{70, 64, 104, 255};
constexpr SDL_Color kProgress{255, 200, 72, 255};
constexpr SDL_Color kTitle{236, 234, 246, 255};
constexpr SDL_Color kCaption{168, 162, 196, 255};
constexpr SDL_Color kButton{246, 244, 250, 255};
constexpr SDL_Color kButtonEdge{200, 194, 224, 255};
constexpr SDL_Color kButtonText{28, 24, 44, 255};

}  // namespace

void DrawAdOverlay(SDL_Renderer* renderer, TextTextures& text, const OverlayAdService& ad, int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float unit = std::min(w, h);
    Fill(renderer, {0.0f, 0.0f, w, h}, kBackdrop);

    Label(renderer, text, "Advertisement", unit * 0.075f, true, kTitle, w * 0.5f, h * 0.12f);

    // The "video": a panel with the seconds left in the middle.
    const float panelW = w * 0.84f;
    const float panelH = std::min(panelW * 9.0f / 16.0f, h * 0.4f);
    const SDL_FRect panel{0.5f * (w - panelW), 0.5f * (h - panelH) - h * 0.04f, panelW, panelH};
    const float edge = std::max(2.0f, unit * 0.006f);
    Fill(renderer, {panel.x - edge, panel.y - edge, panel.w + 2.0f * edge, panel.h + 2.0f * edge}, kPanelEdge);
    Fill(renderer, panel, kPanel);
    char seconds[16];
    std::snprintf(seconds, sizeof seconds, "%d", static_cast<int>(std::ceil(ad.remaining() - 1e-4f)));
    Label(renderer, text, seconds, unit * 0.24f, true, kTitle, panel.x + 0.5f * panel.w, panel.y + 0.5f * panel.h);

    // Progress of the countdown under the panel.
    const float done = ad.duration() > 0.0f ? std::clamp(1.0f - ad.remaining() / ad.duration(), 0.0f, 1.0f) : 1.0f;
    const float barH = std::max(4.0f, unit * 0.018f);
    const SDL_FRect track{panel.x, panel.y + panel.h + unit * 0.05f, panel.w, barH};
    Fill(renderer, track, kTrack);
    Fill(renderer, {track.x, track.y, track.w * done, track.h}, kProgress);
    Label(renderer, text, "The game goes on when it ends", unit * 0.042f, false, kCaption, w * 0.5f,
          track.y + barH + unit * 0.07f);

    // The Skip button (its rectangle is in engine pixels, y up).
    const SDL_FRect skip = ToSdlRect(OverlayAdService::SkipButtonRect({w, h}), h);
    Fill(renderer, {skip.x - edge, skip.y - edge, skip.w + 2.0f * edge, skip.h + 2.0f * edge}, kButtonEdge);
    Fill(renderer, skip, kButton);
    Label(renderer, text, "Skip", skip.h * 0.5f, true, kButtonText, skip.x + 0.5f * skip.w, skip.y + 0.5f * skip.h);
}

void DrawPauseOverlay(SDL_Renderer* renderer, TextTextures& text, int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float unit = std::min(w, h);
    Fill(renderer, {0.0f, 0.0f, w, h}, {10, 8, 20, 160});
    Label(renderer, text, "Paused", unit * 0.13f, true, {255, 255, 255, 255}, w * 0.5f, h * 0.45f);
    Label(renderer, text, "Press P or tap to continue", unit * 0.05f, false, {230, 228, 240, 255}, w * 0.5f,
          h * 0.45f + unit * 0.13f);
}

}  // namespace platform::sdl
