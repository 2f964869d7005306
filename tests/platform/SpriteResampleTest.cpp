/*
 * Runs the sprite resampler and the opaque-area finder on small pictures built in memory, then
 * looks at single pixels and sizes of the result. Halves, At and Channel build and read these
 * pictures, which hold one 32-bit value per pixel, row after row. The source pictures are plain
 * halves, stripes or solid squares, so the expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/SpriteResample.h"
#include "platform/sdl/SpriteTextures.h"

namespace {

using platform::sdl::ResampleSprite;
using platform::sdl::SpritePlacement;

// Alpha sits in the top byte, so a shift of 24 reads alpha, 0 reads red and 16 reads blue.
constexpr std::uint32_t kRed = 0xFF0000FFu;   // bytes R, G, B, A
constexpr std::uint32_t kBlue = 0xFFFF0000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;

// A picture whose left half is red and right half blue.
engine::SpriteImage Halves(int w, int h) {
    engine::SpriteImage image{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.pixels.push_back(x < w / 2 ? kRed : kBlue);
    return image;
}

// There is no range check, so a test must know the picture's size before it asks for a pixel.
std::uint32_t At(const engine::SpriteImage& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y * image.width + x)];
}

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

TEST(SpriteResample, ScalesFlipsAndTurnsAsSdlPlacesTextures) {
    const engine::SpriteImage source = Halves(40, 20);
    struct Case {
        const char* name;
        SpritePlacement placement;
        int width, height;  // of the result
        int x, y;           // a pixel to look at
        std::uint32_t expected;
    };
    // The placement gives the size before turning, then the angle in degrees, clockwise when
    // positive. A quarter turn therefore makes 20 x 10 into 10 x 20: the red left half moves to
    // the top, where (5, 2) lies, or with -90 to the bottom, where (5, 17) lies.
    const Case cases[] = {
        {"half size", {20, 10}, 20, 10, 2, 5, kRed},
        {"mirrored", {20, 10, 0.0f, true, false}, 20, 10, 2, 5, kBlue},
        {"a quarter turn clockwise puts the left half on top", {20, 10, 90.0f}, 10, 20, 5, 2, kRed},
        {"a quarter turn anticlockwise puts it below", {20, 10, -90.0f}, 10, 20, 5, 17, kRed},
        {"half a turn swaps the sides", {20, 10, 180.0f}, 20, 10, 2, 5, kBlue},
    };
    for (const Case& c : cases) {
        engine::SpriteImage out;
        ResampleSprite(source, c.placement, out);
        // These stop the test on a wrong size, because At would otherwise read the wrong pixel or
        // past the end.
        ASSERT_EQ(out.width, c.width) << c.name;
        ASSERT_EQ(out.height, c.height) << c.name;
        EXPECT_EQ(At(out, c.x, c.y), c.expected) << c.name;
    }
}

TEST(SpriteResample, ShrinkingAveragesInsteadOfDroppingDetail) {
    // One-pixel black and white stripes, shrunk four times: an even grey, not stripes.
    engine::SpriteImage stripes{64, 8, {}};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 64; ++x) stripes.pixels.push_back(x % 2 ? kWhite : kBlack);
    engine::SpriteImage out;
    ResampleSprite(stripes, {16, 2}, out);
    // Each result pixel covers four columns, two black and two white, so the mean is about 127.5.
    // Picking every fourth column would give plain black or plain white. The outermost columns are
    // left out.
    for (int x = 1; x < 15; ++x) EXPECT_NEAR(Channel(At(out, x, 1), 0), 128, 8) << "column " << x;
}

TEST(SpriteResample, TurnedCornersAreTransparentAndEdgesKeepTheirColour) {
    engine::SpriteImage solid{30, 30, std::vector<std::uint32_t>(900, kRed)};
    engine::SpriteImage out;
    ResampleSprite(solid, {30, 30, 45.0f}, out);
    // The diagonal of a 30-pixel square is 30 x 1.414 = 42.4, rounded up to whole pixels.
    EXPECT_EQ(out.width, 43);
    EXPECT_EQ(At(out, 0, 0) >> 24, 0u) << "outside the turned square";
    EXPECT_EQ(At(out, out.width / 2, out.height / 2), kRed);
    // Where coverage is partial the colour stays red; only alpha falls.
    const std::uint32_t edge = At(out, out.width / 2, 0);
    EXPECT_GT(edge >> 24, 0u);
    // Full red beside a lowered alpha means the colour is not multiplied by coverage, nor mixed
    // with the empty pixels around it.
    EXPECT_EQ(Channel(edge, 0), 255);
    EXPECT_EQ(Channel(edge, 16), 0);
}

TEST(OpaqueCore, TrimsTransparentEdgesDownToTheOpaquePart) {
    engine::SpriteImage image{10, 8, std::vector<std::uint32_t>(80, kRed)};
    for (int x = 0; x < 10; ++x) image.pixels[static_cast<std::size_t>(x)] = 0;  // top row clear
    // Index 59 is column 9 of row 5. Half-clear does not count as opaque, so the last column goes
    // and the width is 9; the clear top row moves y to 1 and leaves a height of 7.
    image.pixels[static_cast<std::size_t>(5 * 10 + 9)] = 0x80FFFFFFu;          // one half-clear pixel, right edge
    const SDL_Rect core = platform::sdl::OpaqueCore(image);
    EXPECT_EQ(core.x, 0);
    EXPECT_EQ(core.y, 1);
    EXPECT_EQ(core.w, 9);
    EXPECT_EQ(core.h, 7);
    engine::SpriteImage clear{4, 4, std::vector<std::uint32_t>(16, 0u)};
    // A picture with no opaque pixel gives a zero width, which callers can test for.
    EXPECT_EQ(platform::sdl::OpaqueCore(clear).w, 0);
}

}  // namespace
