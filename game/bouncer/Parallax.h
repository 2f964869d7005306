#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

// Moves background layers against the camera's horizontal motion, each by the negated world z
// it had at start: a layer at z = -2 is pushed twice the camera's move the other way, one at
// z = 0 stays, one at positive z is pulled along. Runs after every frame's updates, easing each
// layer toward its target at `smoothing` per second (the fraction is kept within 0..1, so a long
// frame lands on the target instead of overshooting).
class Parallax : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> backgrounds;  // set in the scene
    std::vector<float> parallaxScales;                        // built at start
    float smoothing = 0.0f;                                   // per second, set in the scene
    engine::Ref<engine::Transform> cam;
    engine::Vec3 previousCamPos;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
