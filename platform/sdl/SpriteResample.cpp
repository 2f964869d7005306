/*
 * Redraws a sprite at a given size, angle and flip into a new pixel image. PlacedSize first finds
 * the box that holds the turned picture. ResampleSprite then walks that box and maps each output
 * pixel back into the source, so the result has no holes. Colours are averaged premultiplied by
 * alpha and divided by it again at the end.
 */
#include "platform/sdl/SpriteResample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::sdl {
namespace {

constexpr float kPi = 3.14159265358979f;

// Colours run 0 to 255 already multiplied by alpha, which runs 0 to 1. Averaged this way, a fully
// transparent texel adds no colour to its neighbours.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

Premultiplied Texel(const engine::SpriteImage& image, int x, int y) {
    // Outside the image counts as transparent, so bilinear samples near the border fade out.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {};
    const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                         static_cast<std::size_t>(x)];
    const float a = static_cast<float>(p >> 24) / 255.0f;
    return {static_cast<float>(p & 0xFF) * a, static_cast<float>((p >> 8) & 0xFF) * a,
            static_cast<float>((p >> 16) & 0xFF) * a, a};
}

// Bilinear sample at a position in source pixels (pixel centres at +0.5).
Premultiplied Sample(const engine::SpriteImage& image, float x, float y) {
    const float fx = x - 0.5f, fy = y - 0.5f;
    // Floor, not a plain cast: x = 0.25 gives fx = -0.25, so x0 = -1 and tx = 0.75, while
    // truncation would give x0 = 0 and a negative weight.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const Premultiplied p00 = Texel(image, x0, y0), p10 = Texel(image, x0 + 1, y0);
    const Premultiplied p01 = Texel(image, x0, y0 + 1), p11 = Texel(image, x0 + 1, y0 + 1);
    auto mix = [&](float a, float b, float c, float d) {
        return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
    };
    return {mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g), mix(p00.b, p10.b, p01.b, p11.b),
            mix(p00.a, p10.a, p01.a, p11.a)};
}

}  // namespace

// Bounding box of the turned rectangle, at least 1 x 1: 100 x 50 at 90 degrees gives 50 x 100.
void PlacedSize(const SpritePlacement& placement, int& width, int& height) {
    const float radians = placement.angle * kPi / 180.0f;
    const float c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    const float w = static_cast<float>(placement.width), h = static_cast<float>(placement.height);
    // A hair under a whole pixel is rounding, not a row of its own.
    width = std::max(1, static_cast<int>(std::ceil(w * c + h * s - 1e-3f)));
    height = std::max(1, static_cast<int>(std::ceil(w * s + h * c - 1e-3f)));
}

void ResampleSprite(const engine::SpriteImage& source, const SpritePlacement& placement, engine::SpriteImage& out) {
    PlacedSize(placement, out.width, out.height);
    // Pixels skipped below stay transparent. The output is resized and cleared before the source
    // is read, so the two must be different images.
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0u);
    if (source.width <= 0 || source.height <= 0 || placement.width <= 0 || placement.height <= 0) return;

    const float radians = placement.angle * kPi / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float scaleX = static_cast<float>(source.width) / static_cast<float>(placement.width);
    const float scaleY = static_cast<float>(source.height) / static_cast<float>(placement.height);
    // Shrinking takes more samples per pixel side: 100 source pixels drawn 40 wide scale by 2.5,
    // so 3 x 3 samples. Enlarging needs one; the cap is 4 x 4.
    const int samples = std::clamp(static_cast<int>(std::ceil(std::max(scaleX, scaleY))), 1, 4);
    const float step = 1.0f / static_cast<float>(samples);
    const float weight = 1.0f / static_cast<float>(samples * samples);
    const float halfW = 0.5f * static_cast<float>(out.width), halfH = 0.5f * static_cast<float>(out.height);
    const float pictureW = static_cast<float>(placement.width), pictureH = static_cast<float>(placement.height);

    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            Premultiplied sum;
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    // The sample relative to the box centre, turned back, then into the picture.
                    const float px = static_cast<float>(x) + (static_cast<float>(i) + 0.5f) * step - halfW;
                    const float py = static_cast<float>(y) + (static_cast<float>(j) + 0.5f) * step - halfH;
                    // The inverse rotation; with y pointing down, a positive angle turns the
                    // picture clockwise.
                    float ux = px * c + py * s + 0.5f * pictureW;
                    float uy = -px * s + py * c + 0.5f * pictureH;
                    // A missed sample still counts in the weight, which smooths turned edges: 2
                    // opaque hits of 4 give alpha 128.
                    if (ux < 0.0f || uy < 0.0f || ux >= pictureW || uy >= pictureH) continue;
                    // Flipping after the turn is undone mirrors the picture along its own axes,
                    // not the screen's.
                    if (placement.flipX) ux = pictureW - ux;
                    if (placement.flipY) uy = pictureH - uy;
                    const Premultiplied p = Sample(source, ux * scaleX, uy * scaleY);
                    sum.r += p.r, sum.g += p.g, sum.b += p.b, sum.a += p.a;
                }
            }
            const float a = sum.a * weight;
            // Also keeps the division by sum.a below from dividing by zero.
            if (a <= 0.0f) continue;
            auto channel = [&](float premultiplied) {
                // Both sums are unweighted, so the sample count cancels out.
                return static_cast<std::uint32_t>(std::clamp(premultiplied / sum.a, 0.0f, 255.0f) + 0.5f);
            };
            const auto alpha = static_cast<std::uint32_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
            out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)] =
                channel(sum.r) | channel(sum.g) << 8 | channel(sum.b) << 16 | alpha << 24;
        }
    }
}

}  // namespace platform::sdl
