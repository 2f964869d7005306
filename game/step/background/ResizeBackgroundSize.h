#pragma once
#include "engine/scene/Component.h"

namespace game {

// Stretches the sprite of its own object once, before the first frame, so that it exactly fills
// the main camera's view: its aspect follows the screen's (stretched, not cropped). It is not
// refitted when the screen or the camera changes later. Without a sprite renderer, a sprite, a
// sprite of positive size, a main camera or a screen of positive height it leaves the scale
// alone.
class ResizeBackgroundSize : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
