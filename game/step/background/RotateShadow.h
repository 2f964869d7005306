#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

// Keeps a decoration (the player's shadow) turned exactly like the player: every frame, after
// the frame's updates and tweens, its world rotation becomes the player's.
class RotateShadow : public engine::Component {
public:
    engine::Ref<engine::Transform> playerTransform;  // whose rotation is copied, set in the scene

    void LateUpdate() override;
};

}  // namespace game
