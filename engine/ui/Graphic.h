#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// Something the UI draws inside its object's RectTransform. A raycast target is what a touch
// hits: the topmost one under a touch takes it, even when it is not a button (so a panel
// shields the buttons behind it).
class Graphic : public Component {
public:
    Color color = Color::White();  // multiplied by the CanvasGroup alphas above it when drawn
    bool raycastTarget = true;     // whether touches hit it
};

}  // namespace engine
