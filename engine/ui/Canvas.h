#pragma once
#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

// The root of a UI. Everything below it lives in canvas units, measured from the centre of
// the screen with y up; one canvas unit is `scaleFactor` pixels. The canvas object's own
// transform is not used: the canvas always covers the whole screen.
class Canvas : public Component {
public:
    float scaleFactor = 1.0f;  // pixels per canvas unit
    int sortingOrder = 0;      // among canvases, higher draws on top and is hit first

    // The screen measured in canvas units.
    Vec2 size() const {
        const float f = scaleFactor > 0.0f ? scaleFactor : 1.0f;
        return {static_cast<float>(Screen::width()) / f, static_cast<float>(Screen::height()) / f};
    }

    // The canvases that are active and enabled, in the order they became so. UI queries start
    // from these instead of walking the whole scene.
    static const std::vector<Canvas*>& enabledCanvases();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
