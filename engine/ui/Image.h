#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A filled rectangle, or a sprite stretched over the rectangle.
class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;  // null fills the rectangle with the colour
};

}  // namespace engine
