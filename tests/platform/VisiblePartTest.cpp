/*
 * Checks how VisiblePart::Of cuts a greatly enlarged texture down to the whole texels that touch
 * the screen, and where those texels must then be drawn. Each case gives a destination rectangle
 * in screen pixels and the expected flags, source and target.
 */
#include <gtest/gtest.h>

#include "platform/sdl/VisiblePart.h"

namespace {

using platform::sdl::VisiblePart;

TEST(VisiblePart, AHugePictureIsDrawnFromTheTexelsOnTheScreenInTheirOwnPlaces) {
    // A 100x200 texture on a 540x960 screen.
    struct Case {
        const char* what;
        SDL_FRect dst;
        bool clipped, visible;
        SDL_Rect source;
        SDL_FRect target;
    };
    // In the third case the left edge falls at texel 235 / 10 = 23.5 and the right at 775 / 10 =
    // 77.5. Rounding outwards gives texels 23 to 78, 55 wide, drawn from -235 + 230 = -5.
    const Case cases[] = {
        {"on the screen, not huge: whole", {-20, -20, 580, 1000}, false, true, {}, {}},
        {"huge, centred: 10 px per texel, texels 23..77 x 52..148",
         {-230, -520, 1000, 2000}, true, true, {23, 52, 54, 96}, {0, 0, 540, 960}},
        {"huge, a texel cut at each edge grows to whole texels",
         {-235, -525, 1000, 2000}, true, true, {23, 52, 55, 97}, {-5, -5, 550, 970}},
        {"huge, past the right edge: nothing to draw", {600, 0, 2000, 4000}, false, false, {}, {}},
        {"huge, above the top: nothing to draw", {0, -4100, 2000, 4000}, false, false, {}, {}},
        {"huge, only its last texel in view", {-1990, -3990, 2000, 4000}, true, true, {99, 199, 1, 1}, {-10, -10, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VisiblePart part = VisiblePart::Of(100, 200, c.dst, 540.0f, 960.0f);
        EXPECT_EQ(part.visible, c.visible);
        EXPECT_EQ(part.clipped, c.clipped);
        // Without clipping, the cases state no source or target, so there is nothing more to
        // compare.
        if (!c.clipped) continue;
        EXPECT_EQ(part.source.x, c.source.x);
        EXPECT_EQ(part.source.y, c.source.y);
        EXPECT_EQ(part.source.w, c.source.w);
        EXPECT_EQ(part.source.h, c.source.h);
        EXPECT_FLOAT_EQ(part.target.x, c.target.x);
        EXPECT_FLOAT_EQ(part.target.y, c.target.y);
        EXPECT_FLOAT_EQ(part.target.w, c.target.w);
        EXPECT_FLOAT_EQ(part.target.h, c.target.h);
    }
}

}  // namespace
