#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// The rectangle of a UI element. The anchored position is the object's local x/y (in canvas
// units) and the two always agree: SetAnchoredPosition moves the Transform and the Transform
// moves the rectangle. The pivot is the point of the rectangle that sits at the anchored
// position (the centre by default). UI rectangles stay axis-aligned: rotations are not applied.
//
// Anchors say what the position is measured from and how the size follows the parent's
// rectangle. Both at the centre (the default), the element is placed from its parent's origin
// and is sizeDelta large, whatever the parent's size. Apart, they mark a box on the parent's
// rectangle (fractions 0..1 from its bottom-left corner): the element is that box's size plus
// sizeDelta, and the anchored position is measured from the box's point under the pivot. So
// anchorMin (0, 0), anchorMax (1, 1), sizeDelta (0, 0) fills the parent, at any screen size.
class RectTransform : public Component {
public:
    Vec2 sizeDelta{100.0f, 100.0f};  // width and height, canvas units at scale 1 (added to the anchor box)
    Vec2 pivot{0.5f, 0.5f};          // 0..1 across the rectangle; (0, 0) = bottom-left corner
    Vec2 anchorMin{0.5f, 0.5f};      // 0..1 across the parent's rectangle
    Vec2 anchorMax{0.5f, 0.5f};

    // Fills the parent's rectangle (anchors at its corners, no extra size).
    void StretchToParent() {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        sizeDelta = {0.0f, 0.0f};
    }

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
    // The screen measured in units of the nearest canvas above (pixels under no canvas).
    Vec2 CanvasSize() const;
};

}  // namespace engine
