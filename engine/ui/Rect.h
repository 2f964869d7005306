#pragma once
#include "engine/math/Vec2.h"

namespace engine {

// An axis-aligned rectangle: bottom-left corner and size. Used in screen pixels by the UI.
struct Rect {
    float x = 0.0f;  // left edge
    float y = 0.0f;  // bottom edge
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 size() const { return {width, height}; }
    // Left and bottom edges inside, right and top edges outside, so two rectangles that
    // share an edge never both contain a point of it.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }

    static constexpr Rect FromCenter(Vec2 centre, Vec2 size) {
        return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
    }
};

}  // namespace engine
