#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Where a transform's rectangle and its children's space are on the screen, in pixels.
struct Placement {
    Rect rect;    // its rectangle
    Vec2 origin;  // where its local (0, 0) sits: its children's centre anchors measure from here
    Vec2 unit;    // pixels per unit of its children's local positions and sizes
};

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Abs(Vec2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }

Placement Place(const Placement& parent, const Transform& t, const RectTransform* rt) {
    const Vec2 scale = t.GetLocalScale().xy();
    const Vec2 local = t.GetLocalPosition().xy();
    Placement p;
    p.unit = Mul(parent.unit, scale);
    if (!rt) {
        p.origin = parent.origin + Mul(local, parent.unit);
        p.rect = {p.origin.x, p.origin.y, 0.0f, 0.0f};
        return p;
    }
    Vec2 reference = parent.origin;
    Vec2 stretch{0.0f, 0.0f};
    const bool centred = rt->anchorMin.x == 0.5f && rt->anchorMin.y == 0.5f && rt->anchorMax.x == 0.5f &&
                         rt->anchorMax.y == 0.5f;
    if (!centred) {
        const Vec2 corner{parent.rect.x, parent.rect.y};
        const Vec2 lo = corner + Mul(rt->anchorMin, parent.rect.size());
        const Vec2 hi = corner + Mul(rt->anchorMax, parent.rect.size());
        stretch = hi - lo;
        reference = lo + Mul(stretch, rt->pivot);
    }
    p.origin = reference + Mul(local, parent.unit);
    const Vec2 size = Abs(Mul(rt->sizeDelta, p.unit)) + Abs(Mul(stretch, scale));
    p.rect = {p.origin.x - rt->pivot.x * size.x, p.origin.y - rt->pivot.y * size.y, size.x, size.y};
    return p;
}

const Canvas* NearestCanvasAbove(const Transform& self) {
    for (const Transform* t = self.parent(); t; t = t->parent())
        if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
    return nullptr;
}

}  // namespace

Vec2 RectTransform::anchoredPosition() const {
    return transform().GetLocalPosition().xy();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Transform& t = transform();
    t.SetLocalPosition({position.x, position.y, t.GetLocalPosition().z});
}

Rect RectTransform::ScreenRect() const {
    const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (GetComponent<Canvas>()) return {0.0f, 0.0f, screen.x, screen.y};

    // The chain from this object up to (not including) the nearest canvas, then placed from
    // the canvas down. Deeper hierarchies than the chain holds measure from their 32nd level.
    constexpr int kMaxDepth = 32;
    const Transform* chain[kMaxDepth];
    int depth = 0;
    const Canvas* canvas = nullptr;
    for (const Transform* t = &transform(); t && depth < kMaxDepth; t = t->parent()) {
        if (depth > 0 && (canvas = t->gameObject().GetComponent<Canvas>())) break;
        chain[depth++] = t;
    }
    const float pixelsPerUnit = canvas && canvas->scaleFactor > 0.0f ? canvas->scaleFactor : 1.0f;
    Placement placement{{0.0f, 0.0f, screen.x, screen.y}, screen * 0.5f, {pixelsPerUnit, pixelsPerUnit}};
    for (int i = depth - 1; i >= 0; --i) {
        const RectTransform* rt = i == 0 ? this : chain[i]->gameObject().GetComponent<RectTransform>();
        placement = Place(placement, *chain[i], rt);
    }
    return placement.rect;
}

Vec2 RectTransform::CanvasSize() const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) canvas = NearestCanvasAbove(transform());
    if (canvas) return canvas->size();
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace engine
