#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/Shapes.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteArt.h"

namespace content::art {

using engine::Color;

// Paints shapes into one sprite's pixels. Coordinates are sprite units with the origin at the
// sprite's centre and y up, so the same drawing code serves any pixels-per-unit. Colours are
// composited "over" in premultiplied form and handed out as straight alpha.
//
// Edges are anti-aliased by coverage sampling: a pixel whose centre lies well inside or well
// outside a shape (by the distance function) is full or empty; one near the edge is sampled on
// a 4 x 4 grid.
class Painter {
public:
    Painter(Vec2 size, int pixelsPerUnit);

    int width() const { return width_; }
    int height() const { return height_; }
    // One pixel, in sprite units.
    float pixel() const { return 1.0f / static_cast<float>(ppu_); }

    template <class S>
    void Fill(const S& shape, Color color) {
        Paint(shape, [color](Vec2) { return color; }, 0.0f);
    }
    // A vertical gradient across the shape's extent, `top` at its top edge.
    template <class S>
    void FillVertical(const S& shape, Color top, Color bottom) {
        const Extent e = shape.extent();
        const float span = std::max(e.maxY - e.minY, 1e-6f);
        // The colour depends on the height only: worked out once a row.
        Paint<kColourByRow>(
            shape, [=](Vec2 p) { return Color::Lerp(bottom, top, std::clamp((p.y - e.minY) / span, 0.0f, 1.0f)); }, 0.0f);
    }
    // A blurred fill: the edge fades over `blur` units either side (shadows and glows).
    template <class S>
    void Soft(const S& shape, Color color, float blur) {
        Paint(shape, [color](Vec2) { return color; }, std::max(blur, pixel()));
    }
    // The shape's soft shadow, shifted by `offset`.
    template <class S>
    void Shadow(const S& shape, Vec2 offset, float blur, float alpha) {
        Soft(Move(shape, offset), Color{0.08f, 0.05f, 0.12f, alpha}, blur);
    }
    // The shape over an outline `width` units wide around it.
    template <class S>
    void Outlined(const S& shape, Color fill, Color line, float width) {
        Fill(Grow(shape, width), line);
        Fill(shape, fill);
    }

    // Clears what lies under the shape (cut-outs such as a mask's eye holes).
    template <class S>
    void Erase(const S& shape) {
        Paint(shape, [](Vec2) { return Color::Clear(); }, 0.0f, true);
    }

    void ToImage(engine::SpriteImage& out) const;

private:
    struct Premultiplied {
        float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    };

    template <class S>
    float Coverage(const S& shape, Vec2 p) const {
        const float px = pixel();
        const float d = shape(p);
        if (d <= -0.75f * px) return 1.0f;
        if (d >= 0.75f * px) return 0.0f;
        int inside = 0;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                const Vec2 q{p.x + (static_cast<float>(i) + 0.5f - 2.0f) * 0.25f * px,
                             p.y + (static_cast<float>(j) + 0.5f - 2.0f) * 0.25f * px};
                inside += shape(q) <= 0.0f;
            }
        return static_cast<float>(inside) / 16.0f;
    }
    static float SoftCoverage(float d, float blur) {
        const float t = std::clamp(0.5f - d / (2.0f * blur), 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    }

    static constexpr bool kColourByRow = true;  // Paint: colorAt reads only the height of its point

    template <bool ColourByRow = false, class S, class ColorAt>
    void Paint(const S& shape, ColorAt colorAt, float blur, bool erase = false) {
        const Extent e = shape.extent().Grow(blur + 2.0f * pixel());
        const float f = static_cast<float>(ppu_);
        const float halfW = HalfWidth();
        const float halfH = HalfHeight();
        const int x0 = std::max(0, static_cast<int>(std::floor(e.minX * f + halfW)));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(e.maxX * f + halfW)));
        const int y0 = std::max(0, static_cast<int>(std::floor(halfH - e.maxY * f)));
        const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(halfH - e.minY * f)));
        for (int iy = y0; iy <= y1; ++iy) {
            const float y = rowY_[static_cast<std::size_t>(iy)];
            Premultiplied* row = pixels_.data() + static_cast<std::size_t>(iy) * static_cast<std::size_t>(width_);
            Color rowColour{};
            if constexpr (ColourByRow) rowColour = colorAt(Vec2{0.0f, y});
            for (int ix = x0; ix <= x1; ++ix) {
                const Vec2 p{columnX_[static_cast<std::size_t>(ix)], y};
                const float k = blur > 0.0f ? SoftCoverage(shape(p), blur) : Coverage(shape, p);
                if (k <= 0.0f) continue;
                if (erase)
                    Clear(row[ix], k);
                else if constexpr (ColourByRow)
                    Blend(row[ix], rowColour, k);
                else
                    Blend(row[ix], colorAt(p), k);
            }
        }
    }
    float HalfWidth() const { return static_cast<float>(width_) * 0.5f; }
    float HalfHeight() const { return static_cast<float>(height_) * 0.5f; }
    // Inline: the fills call these once a covered pixel.
    static void Blend(Premultiplied& d, Color c, float coverage) {
        const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
        if (a == 1.0f) {
            d = {c.r, c.g, c.b, 1.0f};  // what the blend below gives for full cover, exactly
            return;
        }
        const float keep = 1.0f - a;
        d.r = c.r * a + d.r * keep;
        d.g = c.g * a + d.g * keep;
        d.b = c.b * a + d.b * keep;
        d.a = a + d.a * keep;
    }
    static void Clear(Premultiplied& d, float coverage) {
        const float keep = 1.0f - std::clamp(coverage, 0.0f, 1.0f);
        d.r *= keep;
        d.g *= keep;
        d.b *= keep;
        d.a *= keep;
    }

    int ppu_;
    int width_;
    int height_;
    std::vector<Premultiplied> pixels_;
    // The sprite-unit coordinates of the pixel centres, worked out once for every fill.
    std::vector<float> columnX_;
    std::vector<float> rowY_;
};

}  // namespace content::art
