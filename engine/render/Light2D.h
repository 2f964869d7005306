#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

struct Sprite;

// A 2D point light. The front end draws an enabled light on an active object as a soft glow
// of `radius` world units around the object, in its colour times `intensity`, among the
// sprites by `sortingOrder`. It lights nothing else: it is a look, not a shading model.
// On and off is the component's enabled state (SetEnabled).
class Light2D : public Component {
public:
    Color color{1.0f, 0.95f, 0.7f, 1.0f};
    float intensity = 1.0f;  // 0..1, scales the glow's alpha
    float radius = 3.0f;     // world units
    int sortingOrder = 0;
    // The glow's art, a radial fade (content supplies it); null draws nothing.
    const Sprite* glow = nullptr;

    // Drawn this frame: enabled, on an active object, with art and a visible strength.
    bool isLit() const { return isActiveAndEnabled() && glow && intensity > 0.0f && radius > 0.0f; }
};

}  // namespace engine
