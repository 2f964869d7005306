#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Transcendental.h"
#include "engine/math/Vec2.h"

// Shapes for the procedural art, as signed distance functions in sprite units (origin at the
// sprite's centre, y up): negative inside, positive outside. Each shape also knows its extent,
// the box outside which it is certainly empty, so a fill only visits the pixels it can touch.
// Combinations (min/max) keep the distance a lower bound of the true one, which is all the
// painter's edge test needs.
namespace content::art {

using engine::Vec2;

// An axis-aligned box in sprite units.
struct Extent {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;

    Extent Grow(float d) const { return {minX - d, minY - d, maxX + d, maxY + d}; }
    Extent Shift(Vec2 o) const { return {minX + o.x, minY + o.y, maxX + o.x, maxY + o.y}; }
    static Extent Around(Vec2 c, Vec2 half) { return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y}; }
    static Extent Union(const Extent& a, const Extent& b) {
        return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
    }
    static Extent Intersect(const Extent& a, const Extent& b) {
        return {std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX), std::min(a.maxY, b.maxY)};
    }
};

struct Circle {
    Vec2 c;
    float r = 0.5f;
    float operator()(Vec2 p) const { return (p - c).Length() - r; }
    Extent extent() const { return Extent::Around(c, {r, r}); }
};

// Scaled-circle distance times the smaller radius: never more than the true distance.
struct Ellipse {
    Vec2 c;
    Vec2 r{0.5f, 0.5f};
    float operator()(Vec2 p) const {
        const Vec2 q{(p.x - c.x) / r.x, (p.y - c.y) / r.y};
        return (q.Length() - 1.0f) * std::min(r.x, r.y);
    }
    Extent extent() const { return Extent::Around(c, r); }
};

// A box with rounded corners; `radius` no more than the smaller half size.
struct RoundBox {
    Vec2 c;
    Vec2 half{0.5f, 0.5f};
    float radius = 0.0f;
    float operator()(Vec2 p) const {
        const float qx = std::fabs(p.x - c.x) - half.x + radius;
        const float qy = std::fabs(p.y - c.y) - half.y + radius;
        const Vec2 outside{std::max(qx, 0.0f), std::max(qy, 0.0f)};
        return outside.Length() + std::min(std::max(qx, qy), 0.0f) - radius;
    }
    Extent extent() const { return Extent::Around(c, half); }
};

// A segment with round ends: a line of width 2r.
struct Capsule {
    Vec2 a;
    Vec2 b;
    float r = 0.05f;
    float operator()(Vec2 p) const {
        const Vec2 pa = p - a;
        const Vec2 ba = b - a;
        const float len2 = Vec2::Dot(ba, ba);
        const float h = len2 > 0.0f ? std::clamp(Vec2::Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
        return (pa - ba * h).Length() - r;
    }
    Extent extent() const {
        return Extent{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Grow(r);
    }
};

// Any simple polygon (convex or not), exact distance; points in either winding.
struct Polygon {
    std::vector<Vec2> points;
    float operator()(Vec2 p) const {
        const std::size_t n = points.size();
        float d = Vec2::Dot(p - points[0], p - points[0]);
        float sign = 1.0f;
        for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            const Vec2 e = points[j] - points[i];
            const Vec2 w = p - points[i];
            const float h = std::clamp(Vec2::Dot(w, e) / Vec2::Dot(e, e), 0.0f, 1.0f);
            const Vec2 b = w - e * h;
            d = std::min(d, Vec2::Dot(b, b));
            const bool c1 = p.y >= points[i].y;
            const bool c2 = p.y < points[j].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    }
    Extent extent() const {
        Extent e{points[0].x, points[0].y, points[0].x, points[0].y};
        for (const Vec2& q : points) e = Extent::Union(e, {q.x, q.y, q.x, q.y});
        return e;
    }
};

template <class A, class B>
struct UnionOf {
    A a;
    B b;
    float operator()(Vec2 p) const { return std::min(a(p), b(p)); }
    Extent extent() const { return Extent::Union(a.extent(), b.extent()); }
};

template <class A, class B>
struct IntersectionOf {
    A a;
    B b;
    float operator()(Vec2 p) const { return std::max(a(p), b(p)); }
    Extent extent() const { return Extent::Intersect(a.extent(), b.extent()); }
};

template <class A, class B>
struct DifferenceOf {
    A a;
    B b;
    float operator()(Vec2 p) const { return std::max(a(p), -b(p)); }
    Extent extent() const { return a.extent(); }
};

template <class A>
struct Grown {
    A a;
    float d = 0.0f;
    float operator()(Vec2 p) const { return a(p) - d; }
    Extent extent() const { return a.extent().Grow(d); }
};

// The band of half width `half` around the shape's edge.
template <class A>
struct Stroked {
    A a;
    float half = 0.02f;
    float operator()(Vec2 p) const { return std::fabs(a(p)) - half; }
    Extent extent() const { return a.extent().Grow(half); }
};

template <class A>
struct Moved {
    A a;
    Vec2 offset;
    float operator()(Vec2 p) const { return a(p - offset); }
    Extent extent() const { return a.extent().Shift(offset); }
};

// Turned counter-clockwise by an angle about a pivot.
template <class A>
struct Turned {
    A a;
    Vec2 pivot;
    float cosA = 1.0f;
    float sinA = 0.0f;
    float operator()(Vec2 p) const {
        const Vec2 d = p - pivot;
        return a(Vec2{d.x * cosA + d.y * sinA, -d.x * sinA + d.y * cosA} + pivot);
    }
    Extent extent() const {
        const Extent e = a.extent();
        const Vec2 corners[4] = {{e.minX, e.minY}, {e.maxX, e.minY}, {e.minX, e.maxY}, {e.maxX, e.maxY}};
        Extent out{1e9f, 1e9f, -1e9f, -1e9f};
        for (const Vec2& c : corners) {
            const Vec2 d = c - pivot;
            const Vec2 q = Vec2{d.x * cosA - d.y * sinA, d.x * sinA + d.y * cosA} + pivot;
            out = Extent::Union(out, {q.x, q.y, q.x, q.y});
        }
        return out;
    }
};

template <class A, class B>
UnionOf<A, B> Union(A a, B b) { return {a, b}; }
template <class A, class B, class C, class... More>
auto Union(A a, B b, C c, More... more) { return Union(UnionOf<A, B>{a, b}, c, more...); }
template <class A, class B>
IntersectionOf<A, B> Intersect(A a, B b) { return {a, b}; }
template <class A, class B>
DifferenceOf<A, B> Subtract(A a, B b) { return {a, b}; }
template <class A>
Grown<A> Grow(A a, float d) { return {a, d}; }
template <class A>
Stroked<A> Stroke(A a, float width) { return {a, width * 0.5f}; }
template <class A>
Moved<A> Move(A a, Vec2 offset) { return {a, offset}; }
template <class A>
Turned<A> Rotate(A a, Vec2 pivot, float degrees) {
    const float rad = degrees * 3.14159265358979323846f / 180.0f;
    return {a, pivot, engine::Cos(rad), engine::Sin(rad)};
}
// Mirror image of a shape across the vertical axis x = 0.
template <class A>
struct MirroredX {
    A a;
    float operator()(Vec2 p) const { return a(Vec2{-p.x, p.y}); }
    Extent extent() const {
        const Extent e = a.extent();
        return {-e.maxX, e.minY, -e.minX, e.maxY};
    }
};
template <class A>
MirroredX<A> MirrorX(A a) { return {a}; }
// The shape and its mirror image: symmetric faces drawn from one half.
template <class A>
UnionOf<A, MirroredX<A>> Symmetric(A a) { return {a, MirroredX<A>{a}}; }

}  // namespace content::art
