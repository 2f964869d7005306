#pragma once
#include "engine/core/Object.h"
#include "game/step/core/SceneServices.h"

namespace engine {
class Transform;
}

namespace game {

// A diamond standing on a platform, collected by proximity: in the first frame in which the
// player is closer than kPickupDistance (in x and y), the stored diamond count rises by one
// and the diamond hides itself. Only active diamonds are visited each frame.
class DiamondLogic : public SceneServices {
public:
    static constexpr float kPickupDistance = 1.5f;  // world units, exclusive

    void Update() override;

private:
    engine::Ref<engine::Transform> p;  // the player's transform, found on first use
};

}  // namespace game
