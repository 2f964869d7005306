/*
 * Cuts an oversized on-screen rectangle down to the texels that show. Of clips the two axes
 * separately through ClipAxis, then maps the whole texels kept back to screen coordinates at the
 * original scale.
 */
#include "platform/sdl/VisiblePart.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

// One axis: the texels [first, last) of `texels` that cover [0, screen) of a span starting at
// `start`, `length` long; false when none do.
bool ClipAxis(int texels, float start, float length, float screen, int& first, int& last) {
    // With 100 texels over 1000 pixels from -305 on a 400 pixel screen, a texel is 10 pixels, from
    // is 30.5 and to is 70.5. Rounding outwards keeps texels 30 to 70, so the target begins at -5.
    const float perTexel = length / static_cast<float>(texels);
    const float from = std::max(0.0f, -start) / perTexel;
    const float to = (std::min(screen, start + length) - start) / perTexel;
    if (!(to > from)) return false;
    first = std::clamp(static_cast<int>(std::floor(from)), 0, texels);
    last = std::clamp(static_cast<int>(std::ceil(to)), first, texels);
    return last > first;
}

}  // namespace

VisiblePart VisiblePart::Of(int textureWidth, int textureHeight, const SDL_FRect& dst, float screenWidth,
                            float screenHeight) {
    VisiblePart part;
    // The default result stands here: draw the whole texture, unclipped. The negated comparisons
    // also catch NaN sizes.
    if (!IsHuge(dst, screenWidth, screenHeight) || textureWidth <= 0 || textureHeight <= 0 || !(dst.w > 0.0f) || !(dst.h > 0.0f)) return part;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!ClipAxis(textureWidth, dst.x, dst.w, screenWidth, x0, x1) ||
        !ClipAxis(textureHeight, dst.y, dst.h, screenHeight, y0, y1)) {
        part.visible = false;
        return part;
    }
    const float perX = dst.w / static_cast<float>(textureWidth);
    const float perY = dst.h / static_cast<float>(textureHeight);
    part.clipped = true;
    part.source = {x0, y0, x1 - x0, y1 - y0};
    part.target = {dst.x + static_cast<float>(x0) * perX, dst.y + static_cast<float>(y0) * perY,
                   static_cast<float>(x1 - x0) * perX, static_cast<float>(y1 - y0) * perY};
    return part;
}

}  // namespace platform::sdl
