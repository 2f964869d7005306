/*
 * Tints an opaque image and writes it straight into a 32-bit SDL surface. CopyTintedOpaque checks
 * the surface, cuts the picture down to the clip and hands TintRow one run of pixels per visible
 * row. TintRow takes four pixels at a time where SSE2 is available and leaves the remainder to a
 * scalar loop; both divide the same way, so a pixel's result does not depend on which one handled
 * it.
 */
#include "platform/sdl/TintedCopy.h"

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::sdl {
namespace {

// c * t / 255 rounded down, exact for bytes: (c * t * 0x8081) >> 23.
inline std::uint32_t Scale(std::uint32_t c, std::uint32_t t) { return (c * t * 0x8081u) >> 23; }

// One row: RGBA32 bytes in, 0xAARRGGBB words out (`alphaMask` 0 drops the alpha byte).
void TintRow(const std::uint32_t* src, std::uint32_t* dst, int n, SDL_Color tint, std::uint32_t alphaMask) {
    int i = 0;
#if defined(__SSE2__)
    // Two pixels per 16-bit half: lanes R, G, B, A multiplied by the tint (A by 255, kept),
    // divided by 255, R and B swapped, packed back to bytes.
    const __m128i zero = _mm_setzero_si128();
    const __m128i mod = _mm_setr_epi16(tint.r, tint.g, tint.b, 255, tint.r, tint.g, tint.b, 255);
    // The high half of the product drops 16 bits and the shift by 7 makes 23, as in Scale: 200
    // under a tint of 128 is 25600, which becomes 100. The largest product, 65025, still fits an
    // unsigned 16-bit lane.
    const __m128i magic = _mm_set1_epi16(static_cast<short>(0x8081));
    const __m128i keep = _mm_set1_epi32(static_cast<int>(0x00FFFFFFu | alphaMask));
    auto half = [&](__m128i v) {
        v = _mm_mullo_epi16(v, mod);
        v = _mm_srli_epi16(_mm_mulhi_epu16(v, magic), 7);
        v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 0, 1, 2));
        return _mm_shufflehi_epi16(v, _MM_SHUFFLE(3, 0, 1, 2));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i lo = half(_mm_unpacklo_epi8(in, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(in, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_and_si128(_mm_packus_epi16(lo, hi), keep));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t p = src[i];
        const std::uint32_t r = Scale(p & 0xFFu, tint.r);
        const std::uint32_t g = Scale((p >> 8) & 0xFFu, tint.g);
        const std::uint32_t b = Scale((p >> 16) & 0xFFu, tint.b);
        dst[i] = ((p & 0xFF000000u) & alphaMask) | r << 16 | g << 8 | b;
    }
}

}  // namespace

bool CanCopyTintedInto(const SDL_Surface* target) {
    return target && !SDL_MUSTLOCK(target) &&
           (target->format->format == SDL_PIXELFORMAT_ARGB8888 || target->format->format == SDL_PIXELFORMAT_RGB888);
}

bool CopyTintedOpaque(const engine::SpriteImage& art, int x, int y, SDL_Color tint, SDL_Surface* target,
                      const SDL_Rect* within) {
    if (!CanCopyTintedInto(target)) return false;
    const std::uint32_t alphaMask = target->format->format == SDL_PIXELFORMAT_ARGB8888 ? 0xFF000000u : 0u;
    SDL_Rect clip = target->clip_rect;
    // No overlap counts as success with nothing to draw; false is kept for a target that cannot be
    // written.
    if (within && !SDL_IntersectRect(&clip, within, &clip)) return true;
    const int x0 = x > clip.x ? x : clip.x;
    const int y0 = y > clip.y ? y : clip.y;
    const int x1 = x + art.width < clip.x + clip.w ? x + art.width : clip.x + clip.w;
    const int y1 = y + art.height < clip.y + clip.h ? y + art.height : clip.y + clip.h;
    if (x0 >= x1 || y0 >= y1) return true;
    for (int row = y0; row < y1; ++row) {
        // Texels cut off at the left and top are skipped: with x = -3 and the clip at 0, x0 - x is
        // 3.
        const std::uint32_t* src = art.pixels.data() + static_cast<std::size_t>(row - y) * static_cast<std::size_t>(art.width) +
                                   static_cast<std::size_t>(x0 - x);
        // The pitch is in bytes and can exceed the row's pixels, so the row is found in bytes
        // before x0 is added in pixels.
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target->pixels) +
                                                     static_cast<std::ptrdiff_t>(row) * target->pitch) +
                    x0;
        TintRow(src, dst, x1 - x0, tint, alphaMask);
    }
    return true;
}

}  // namespace platform::sdl
