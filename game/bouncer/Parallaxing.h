#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vec3.h"
#include "game/step/core/SceneServices.h"

namespace engine {
class Transform;
}

namespace game {

// Moves its object against the camera's horizontal motion by kFactor times it (eased at
// `smoothing` per second, the fraction kept within 0..1) and, when `isLooping`, keeps its
// children with renderers as an endless row of tiles: the leftmost tile, once it is left of the
// camera and out of its view, moves to the right end of the row, at the view's bottom edge. At
// most one tile moves per frame, and only ever to the right.
class Parallaxing : public SceneServices {
public:
    static constexpr float kFactor = 100.0f;

    bool isLooping = false;                                 // set in the scene
    std::vector<engine::Ref<engine::Transform>> backgroundPart;  // the tiles, left to right
    engine::Vec3 previousCamPos;
    float smoothing = 1.0f;

    void Start() override;
    void Update() override;
};

}  // namespace game
