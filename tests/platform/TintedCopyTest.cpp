/*
 * Checks CopyTintedOpaque against SDL itself: the same generated art goes onto two identically
 * filled surfaces, once through a software renderer and once through the function, and the visible
 * rows must then match byte for byte. The art and the background are computed from fixed numbers,
 * so both sides start equal and a failure repeats on the next run. A second test covers targets
 * that the function turns down.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/sdl/TintedCopy.h"

namespace {

using platform::sdl::CopyTintedOpaque;

// Opaque art of every colour byte, in a fixed pseudo-random order.
engine::SpriteImage NoisyArt(int w, int h) {
    engine::SpriteImage art{w, h, {}};
    std::uint32_t seed = 12345u;
    for (int i = 0; i < w * h; ++i) {
        // Unsigned overflow wraps, so the sequence is the same on every machine. The lowest bits
        // of such a generator repeat quickly, hence the shift by eight below.
        seed = seed * 1664525u + 1013904223u;
        art.pixels.push_back((seed >> 8 & 0x00FFFFFFu) | 0xFF000000u);
    }
    return art;
}

SDL_Surface* Striped(Uint32 format, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    // Fills whole rows, padding included. The uneven background exposes a copy that writes outside
    // its rectangle or misses a pixel inside it.
    for (int i = 0; i < s->pitch / 4 * h; ++i) px[i] = 0x12345678u * static_cast<std::uint32_t>(i + 1);
    return s;
}

// What SDL's software renderer writes for the art's texture colour-modulated and copied unblended.
void SdlCopy(const engine::SpriteImage& art, int x, int y, SDL_Color tint, SDL_Surface* target) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, art.width, art.height);
    std::vector<std::uint32_t> converted(art.pixels.size());
    SDL_ConvertPixels(art.width, art.height, SDL_PIXELFORMAT_RGBA32, art.pixels.data(), art.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, converted.data(), art.width * 4);
    SDL_UpdateTexture(texture, nullptr, converted.data(), art.width * 4);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect dst{x, y, art.width, art.height};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    // SDL may queue render calls; after the flush the pixels are in the target, which outlives the
    // renderer.
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

TEST(TintedCopy, WritesWhatSdlWritesForEveryLayoutTintAndPlace) {
    struct Case {
        Uint32 format;
        SDL_Color tint;
        int x, y, w, h;  // the art's place and size; the target is 37 x 23
    };
    // Clipping leaves 8 x 7 pixels of the art at -5,-4 (13 - 5 by 11 - 4) and 7 x 4 at 30,19. At x
    // = 40 nothing lands on the 37 wide target, yet the copy must still return true.
    const Case cases[] = {
        {SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 255}, 0, 0, 37, 23},
        {SDL_PIXELFORMAT_ARGB8888, {68, 117, 127, 255}, 3, 2, 30, 17},
        {SDL_PIXELFORMAT_RGB888, {68, 117, 127, 255}, 3, 2, 30, 17},
        {SDL_PIXELFORMAT_RGB888, {255, 255, 255, 255}, 0, 0, 37, 23},
        {SDL_PIXELFORMAT_RGB888, {0, 1, 254, 255}, -5, -4, 13, 11},   // over the top left corner
        {SDL_PIXELFORMAT_ARGB8888, {200, 0, 9, 255}, 30, 19, 9, 7},   // over the bottom right corner
        {SDL_PIXELFORMAT_RGB888, {128, 64, 255, 255}, 40, 0, 5, 5},   // wholly outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(c.format) << " tint " << int{c.tint.r} << ","
                                        << int{c.tint.g} << "," << int{c.tint.b} << " at " << c.x << "," << c.y
                                        << " size " << c.w << "x" << c.h);
        const engine::SpriteImage art = NoisyArt(c.w, c.h);
        SDL_Surface* expected = Striped(c.format, 37, 23);
        SDL_Surface* got = Striped(c.format, 37, 23);
        SdlCopy(art, c.x, c.y, c.tint, expected);
        ASSERT_TRUE(CopyTintedOpaque(art, c.x, c.y, c.tint, got));
        int differing = 0;
        // Each surface is walked by its own pitch and only 37 * 4 bytes a row count, so padding is
        // ignored. The unused top byte of RGB888 is compared too.
        for (int y = 0; y < 23; ++y)
            differing += std::memcmp(static_cast<Uint8*>(expected->pixels) + y * expected->pitch,
                                     static_cast<Uint8*>(got->pixels) + y * got->pitch, 37 * 4) != 0;
        EXPECT_EQ(differing, 0) << "rows that differ";
        SDL_FreeSurface(expected);
        SDL_FreeSurface(got);
    }
}

TEST(TintedCopy, RefusesLayoutsItDoesNotWrite) {
    const engine::SpriteImage art = NoisyArt(4, 4);
    // Also 32 bits a pixel, so only the channel order can cause the refusal. Drawing at 0,0 would
    // put an opaque pixel over the first one, whose top byte is 0x12.
    SDL_Surface* target = Striped(SDL_PIXELFORMAT_ABGR8888, 8, 8);
    const std::uint32_t before = static_cast<std::uint32_t*>(target->pixels)[0];
    EXPECT_FALSE(CopyTintedOpaque(art, 0, 0, {255, 255, 255, 255}, target));
    EXPECT_EQ(static_cast<std::uint32_t*>(target->pixels)[0], before) << "nothing drawn";
    SDL_FreeSurface(target);
    EXPECT_FALSE(CopyTintedOpaque(art, 0, 0, {255, 255, 255, 255}, nullptr));
}

}  // namespace
