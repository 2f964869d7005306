#pragma once
#include "engine/scene/Component.h"

namespace game {

// A recycling trigger: when any trigger contact begins, its object deactivates and moves to
// the world origin, which hands a pooled object (a platform, a parallax sprite) back to its
// pool. The other collider is not examined.
class ObstacleDestroyer : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
