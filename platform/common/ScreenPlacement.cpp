/*
 * Turns sprites, UI trees and text labels into pixel boxes, tints and angles for a screen with its
 * origin at the top left, and leaves the drawing to the caller. Nothing is kept between calls:
 * results go into the caller's structs or to a visitor. For UI, the header's templates fetch a
 * canvas's scale and run WalkUi, which seeds the alpha and recurses through WalkFrom. A label
 * takes two steps: PlaceLabel gives the pixel size to render at, then LabelBox aligns the rendered
 * picture using that same ScreenLabel.
 */
#include "platform/common/ScreenPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FirstComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace platform {
namespace {

constexpr float kInvisibleAlpha = 1.0f / 512.0f;  // below half a byte: nothing to draw

// A canvas's UI, depth-first; a nested canvas is drawn as its own, so the walk stops there.
void WalkFrom(const engine::GameObject& object, engine::Color tint, bool isCanvasRoot, detail::UiVisit visit,
              void* ctx) {
    // An inactive object ends its whole branch, not just its own visit.
    if (!object.activeInHierarchy()) return;
    const engine::FirstComponents<engine::Canvas, engine::CanvasGroup, engine::Selectable, engine::RectTransform>
        parts(object);
    // Only the object the walk started from may carry a Canvas; without the flag the walk would
    // stop at its own root.
    if (!isCanvasRoot && parts.get<engine::Canvas>()) return;
    if (const auto* group = parts.get<engine::CanvasGroup>(); group && group->enabled()) tint.a *= group->alpha;
    if (tint.a < kInvisibleAlpha) return;  // nothing below can show
    // This comes after the alpha test on purpose of order: a selectable whose own tint is
    // transparent is still visited, and its children then stop at the test. The tint is passed by
    // value, so siblings never see each other's changes.
    if (const auto* selectable = parts.get<engine::Selectable>(); selectable && selectable->enabled())
        tint = Multiply(tint, selectable->CurrentTint());
    if (parts.get<engine::RectTransform>()) visit(object, tint, ctx);
    for (const engine::Transform* child : object.transform().children())
        WalkFrom(child->gameObject(), tint, false, visit, ctx);
}

}  // namespace

// Use `out` only when this returns true; a sprite rejected for its alpha has already had its tint
// written.
bool PlaceSprite(const SpriteLook& r, const engine::Camera& camera, float width, float height, ScreenSprite& out) {
    // A look that fills the view returns before the sprite pointer and the camera are touched, so
    // neither matters to it.
    if (r.fillsView) {
        out.tint = r.color;
        if (ColourByte(out.tint.a) == 0 || width < 1.0f || height < 1.0f) return false;
        out.x = 0.0f;
        out.y = 0.0f;
        out.w = std::round(width);
        out.h = std::round(height);
        out.cx = 0.5f * width;
        out.cy = 0.5f * height;
        out.reach = 0.5f * std::sqrt(width * width + height * height);
        out.flipX = r.flipX;
        out.flipY = r.flipY;
        out.angle = 0.0f;
        return true;
    }
    const engine::Sprite& sprite = *r.sprite;
    const engine::Vec3 scale{r.scaleX, r.scaleY, 1.0f};
    const float halfHeight = camera.viewHalfHeight();
    // The view's full height spans the screen's height: with a half height of 5 on 1920 pixels a
    // unit is 192 pixels, so a sprite 2 units wide at scale 0.5 is 192 wide. A zero half height
    // gives 0 here, and the size test below then rejects the sprite.
    const float pixelsPerUnit = halfHeight > 0.0f ? height / (2.0f * halfHeight) : 0.0f;
    const float w = sprite.size.x * std::fabs(scale.x) * pixelsPerUnit;
    const float h = sprite.size.y * std::fabs(scale.y) * pixelsPerUnit;
    if (w < 0.01f || h < 0.01f) return false;
    const engine::Vec3 centre = camera.WorldToScreenPoint(r.position);
    const float cx = centre.x;
    const float cy = height - centre.y;
    // Culled when even its turned box (within the half diagonal) misses the screen.
    const float reach = 0.5f * std::sqrt(w * w + h * h);
    if (cx + reach < 0.0f || cx - reach > width || cy + reach < 0.0f || cy - reach > height) return false;
    out.tint = r.color;
    if (ColourByte(out.tint.a) == 0) return false;
    // At least one pixel each way, so a sprite 0.3 pixels wide still shows instead of rounding to
    // nothing.
    const float dw = std::max(1.0f, std::round(w)), dh = std::max(1.0f, std::round(h));
    out.x = std::round(cx - 0.5f * dw);
    out.y = std::round(cy - 0.5f * dh);
    out.w = dw;
    out.h = dh;
    out.cx = cx;
    out.cy = cy;
    out.reach = reach;
    // A set flag and a negative scale cancel out: two mirrorings are none.
    out.flipX = r.flipX != (scale.x < 0.0f);
    out.flipY = r.flipY != (scale.y < 0.0f);
    // The world turns anticlockwise with y up; the screen turns clockwise with y down.
    out.angle = -r.eulerZ;
    // remainder gives the signed distance to the nearest whole turn, so 359.995 becomes -0.005 and
    // counts as unturned, just as 0.005 does.
    if (std::fabs(std::remainder(out.angle, 360.0f)) < 0.01f) out.angle = 0.0f;
    return true;
}

// The box's top edge is y + height in engine space: y 100 and height 50 on a 1920 screen give
// 1770.
engine::Rect TopDown(const engine::Rect& r, float height) { return {r.x, height - (r.y + r.height), r.width, r.height}; }

bool PlaceLabel(const engine::GameObject& object, float canvasScale, float height, ScreenLabel& out) {
    const auto* label = object.GetComponent<engine::Text>();
    const auto* rt = object.GetComponent<engine::RectTransform>();
    if (!label || !rt || !label->enabled() || label->text.empty()) return false;
    const engine::Rect rect = rt->ScreenRect();
    float objectScale = 1.0f;
    // The object's scale is recovered by dividing the real width by the laid-out one: 300 pixels
    // for a sizeDelta of 100 on a canvas scale of 2 is 1.5. Height stands in when sizeDelta.x is
    // not positive, and with neither positive the scale stays 1. canvasScale must not be zero;
    // CanvasScale returns only positive values.
    if (rt->sizeDelta.x > 0.0f)
        objectScale = rect.width / (rt->sizeDelta.x * canvasScale);
    else if (rt->sizeDelta.y > 0.0f)
        objectScale = rect.height / (rt->sizeDelta.y * canvasScale);
    if (objectScale <= 0.001f) return false;
    out.pixelSize = static_cast<int>(std::lround(static_cast<float>(label->fontSize) * canvasScale));
    out.scale = objectScale;
    out.asRendered = std::fabs(objectScale - 1.0f) < 0.01f;
    out.rect = TopDown(rect, height);
    return true;
}

// Call it after PlaceLabel returned true for the same object, since the Text is used without a
// null check. In a rect at x 100 and 200 wide, a picture 50 wide lands at 100, 175 or 250 for
// left, centre and right; one wider than the rect spills over both sides when centred.
engine::Rect LabelBox(const engine::GameObject& object, const ScreenLabel& label, float renderedW, float renderedH) {
    const float w = label.asRendered ? renderedW : std::round(renderedW * label.scale);
    const float h = label.asRendered ? renderedH : std::round(renderedH * label.scale);
    const engine::Rect& rect = label.rect;
    float x = rect.x;
    switch (object.GetComponent<engine::Text>()->alignment) {
        case engine::TextAlignment::Left: x = rect.x; break;
        case engine::TextAlignment::Center: x = rect.x + 0.5f * (rect.width - w); break;
        case engine::TextAlignment::Right: x = rect.x + rect.width - w; break;
    }
    const float centreY = rect.y + 0.5f * rect.height;
    return {std::round(x), std::round(centreY - 0.5f * h), w, h};
}

namespace detail {
float CanvasScale(const engine::GameObject& canvas) {
    const auto* c = canvas.GetComponent<engine::Canvas>();
    return c && c->scaleFactor > 0.0f ? c->scaleFactor : 1.0f;
}

// Starts from the parent's alpha because WalkFrom multiplies in the canvas's own group; starting
// at the canvas would count that group twice.
void WalkUi(const engine::GameObject& canvas, UiVisit visit, void* ctx) {
    float above = 1.0f;
    if (const engine::Transform* parent = canvas.transform().parent())
        above = engine::CanvasGroup::EffectiveAlpha(parent->gameObject());
    WalkFrom(canvas, {1.0f, 1.0f, 1.0f, above}, true, visit, ctx);
}
}  // namespace detail

}  // namespace platform
