#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// The rectangle of a UI element. Elements are anchored at their parent's centre, so the
// anchored position is the object's local x/y (in canvas units) and the two always agree:
// SetAnchoredPosition moves the Transform and the Transform moves the rectangle. The pivot is
// the point of the rectangle that sits at the anchored position (the centre by default).
// UI rectangles stay axis-aligned: rotations are not applied to them.
class RectTransform : public Component {
public:
    Vec2 sizeDelta{100.0f, 100.0f};  // width and height, canvas units at scale 1
    Vec2 pivot{0.5f, 0.5f};          // 0..1 across the rectangle; (0, 0) = bottom-left corner

    // The local x/y of the object's transform.
    Vec2 anchoredPosition() const;
    // Sets the local x/y of the object's transform; z is kept.
    void SetAnchoredPosition(Vec2 position);

    // The rectangle in screen pixels (origin bottom-left): the canvas centre is the screen
    // centre, and positions and sizes go through the scales of this object and its parents up
    // to the nearest Canvas (the canvas object's own transform is not used). The canvas object
    // itself gives the whole screen; a rectangle under no canvas measures from the screen
    // centre as if the root were one.
    Rect ScreenRect() const;
};

}  // namespace engine
