#pragma once
#include "engine/math/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws a sprite at its object's transform, centred on the object's position. The front end
// draws renderers by ascending sortingLayer, within a layer by ascending sortingOrder (ties in
// hierarchy order).
class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;  // from SpriteLibrary; null draws nothing
    Color color = Color::White();    // multiplies the sprite's art
    int sortingLayer = 0;            // a lower layer draws first whatever the orders (the backdrop < 0)
    int sortingOrder = 0;            // within the layer, higher draws on top
    bool flipX = false;              // mirrored left-right (bounds unchanged)
    bool flipY = false;              // mirrored top-bottom (bounds unchanged)
    // A wash behind everything: the front end draws it stretched over the whole screen,
    // whatever its transform says, so no edge of a window of any shape shows past it.
    bool fillsView = false;

    // World box around the sprite: its size times the lossy scale, turned by the world
    // rotation, whether or not the object is active. Without a sprite, an empty box at the
    // position.
    Bounds bounds() const;
};

}  // namespace engine
