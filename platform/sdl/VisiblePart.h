#pragma once
#include <SDL.h>

namespace platform::sdl {

// SDL's software renderer scales a picture that crosses the screen's edge through a temporary
// surface the size of its whole on-screen rectangle: a backdrop seen through a close camera
// zoom is hundreds of megabytes for one frame. For such a picture (more than kHugeFactor
// screens wide or tall) this gives the part of the texture that can be seen, grown to whole
// texels, and where those texels land, so each texel keeps its place and size on screen.
struct VisiblePart {
    static constexpr float kHugeFactor = 2.0f;

    SDL_Rect source{};   // texels
    SDL_FRect target{};  // SDL screen coordinates
    bool clipped = false;  // false: draw the whole texture into the given rectangle
    bool visible = true;   // false: nothing of it is on the screen

    // Whether a picture drawn into `dst` is large enough to be drawn by its visible part.
    static bool IsHuge(const SDL_FRect& dst, float screenWidth, float screenHeight) {
        return dst.w > kHugeFactor * screenWidth || dst.h > kHugeFactor * screenHeight;
    }
    static VisiblePart Of(int textureWidth, int textureHeight, const SDL_FRect& dst, float screenWidth,
                          float screenHeight);
};

}  // namespace platform::sdl
