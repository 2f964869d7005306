#pragma once
#include <cmath>

#include "content/art/Shapes.h"
#include "engine/math/Transcendental.h"

// Compound shapes that several drawings share.
namespace content::art {

// A star of `points` tips, the first pointing straight up.
inline Polygon Star(Vec2 c, float outer, float inner, int points = 5) {
    Polygon star;
    const float step = 3.14159265358979323846f / static_cast<float>(points);
    for (int i = 0; i < 2 * points; ++i) {
        const float a = 1.5707963267948966f + step * static_cast<float>(i);
        const float r = i % 2 == 0 ? outer : inner;
        star.points.push_back({c.x + r * engine::Cos(a), c.y + r * engine::Sin(a)});
    }
    return star;
}

// A four-pointed sparkle.
inline Polygon Sparkle(Vec2 c, float r) { return Star(c, r, r * 0.28f, 4); }

// A heart: two lobes over a point.
inline auto Heart(Vec2 c, float size) {
    const float lobe = 0.22f * size;
    return Union(Circle{{c.x - 0.19f * size, c.y + 0.12f * size}, lobe},
                 Circle{{c.x + 0.19f * size, c.y + 0.12f * size}, lobe},
                 Polygon{{{c.x - 0.395f * size, c.y + 0.05f * size},
                          {c.x + 0.395f * size, c.y + 0.05f * size},
                          {c.x, c.y - 0.38f * size}}});
}

// A cut gem's outline: a flat table, the girdle, the point below; `size` is its full width.
inline Polygon Gem(Vec2 c, float size) {
    const float s = size / 0.56f;
    return Polygon{{{c.x - 0.13f * s, c.y + 0.23f * s},
                    {c.x + 0.13f * s, c.y + 0.23f * s},
                    {c.x + 0.28f * s, c.y + 0.08f * s},
                    {c.x, c.y - 0.23f * s},
                    {c.x - 0.28f * s, c.y + 0.08f * s}}};
}

}  // namespace content::art
