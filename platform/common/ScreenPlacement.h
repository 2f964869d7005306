#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "platform/common/DrawOrder.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// Where things land on screen, for front ends that draw with the origin at the top left and y
// down (SDL, the page's canvas). Engine screen space is pixels from the bottom left, y up.
namespace platform {

// The product of two colours, channel by channel.
inline engine::Color Multiply(engine::Color x, engine::Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

// A 0..1 channel as a byte, rounded and clamped.
inline std::uint8_t ColourByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<std::uint8_t>(channel * 255.0f + 0.5f);
}

// A sprite placed through the camera.
struct ScreenSprite {
    float x = 0, y = 0, w = 0, h = 0;  // its box in whole pixels, top-left origin
    float cx = 0, cy = 0;              // its centre, unrounded
    float reach = 0;                   // half its diagonal: any turn stays within this of the centre
    float angle = 0;                   // degrees clockwise on screen; 0 when within 0.01 of a whole turn
    bool flipX = false;                // mirrored, by the sprite's flag or a negative scale
    bool flipY = false;
    engine::Color tint;                // the sprite's colour
};

// Places `look` on a `width` x `height` screen seen through `camera`; false when it is too
// small, fully transparent or wholly off screen. Box edges are whole pixels and the size is
// rounded on its own, so that a moving sprite keeps its size and does not shimmer. A look that
// fills the view covers the whole screen, unturned.
bool PlaceSprite(const SpriteLook& look, const engine::Camera& camera, float width, float height, ScreenSprite& out);

// An engine rectangle as a top-left-origin box on a screen `height` pixels tall.
engine::Rect TopDown(const engine::Rect& r, float height);

// A UI label placed on its canvas. It is rendered at its size on the canvas (pixelSize) and
// stretched by the scales of its object and parents (scale); within a hundredth of 1 it is
// drawn as rendered, crisp.
struct ScreenLabel {
    int pixelSize = 0;
    float scale = 1.0f;
    bool asRendered = true;
    engine::Rect rect;  // the label's rectangle, top-left origin
};

// Places the label of `object` (which has a RectTransform and a Text); false when it shows
// nothing (empty, or scaled to nothing).
bool PlaceLabel(const engine::GameObject& object, float canvasScale, float height, ScreenLabel& out);

// The box of a label whose rendered picture is `renderedW` x `renderedH`, aligned in its rect.
engine::Rect LabelBox(const engine::GameObject& object, const ScreenLabel& label, float renderedW, float renderedH);

// Calls visit(const engine::GameObject&, engine::Color tint) for every active UI object under
// the canvas object `canvas` (itself first), depth-first in hierarchy order. The tint is what
// its colours are multiplied by: the alpha of the UI groups above and on it, times the current
// tint of the enabled selectables above and on it (a dimmed button dims its labels too). Skips
// nested canvases and whatever is below an invisible group.
template <class Visitor>
void ForEachUiObject(const engine::GameObject& canvas, Visitor&& visit);

// Calls visit(const engine::GameObject&, engine::Color tint, float canvasScale) for the UI of
// every canvas of `order`, canvas by canvas in drawing order, each as ForEachUiObject walks it;
// canvasScale is the canvas's scale factor (1 when it has none).
template <class Visitor>
void ForEachCanvasUi(const DrawOrder& order, Visitor&& visit);

namespace detail {
float CanvasScale(const engine::GameObject& canvas);
using UiVisit = void (*)(const engine::GameObject&, engine::Color, void*);
void WalkUi(const engine::GameObject& canvas, UiVisit visit, void* ctx);
}  // namespace detail

template <class Visitor>
void ForEachUiObject(const engine::GameObject& canvas, Visitor&& visit) {
    detail::WalkUi(
        canvas,
        [](const engine::GameObject& o, engine::Color t, void* ctx) { (*static_cast<std::remove_reference_t<Visitor>*>(ctx))(o, t); },
        &visit);
}

template <class Visitor>
void ForEachCanvasUi(const DrawOrder& order, Visitor&& visit) {
    for (const DrawOrder::CanvasItem& item : order.canvases()) {
        const float scale = detail::CanvasScale(*item.object);
        ForEachUiObject(*item.object, [&](const engine::GameObject& object, engine::Color tint) { visit(object, tint, scale); });
    }
}

}  // namespace platform
