/*
 * Destroys the object on a fast enough contact, whatever its direction.
 */
#include "game/bouncer/HitVelDetection.h"

#include <cmath>

#include "engine/physics/Collision2D.h"
#include "engine/scene/Scene.h"

namespace game {

void HitVelDetection::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Vec2 v = collision.relativeVelocity;
    // Strictly greater: a relative velocity of (21, 28) has length 35 and breaks nothing.
    if (std::sqrt(v.x * v.x + v.y * v.y) > kBreakSpeed) scene().Destroy(gameObject());
}

}  // namespace game
