/*
 * Answers a trigger contact by switching its own object off first, then resetting its position.
 */
#include "game/step/core/ObstacleDestroyer.h"

#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"

namespace game {

void ObstacleDestroyer::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    gameObject().SetActive(false);
    transform().SetPosition(engine::Vec3{0.0f, 0.0f, 0.0f});
}

}  // namespace game
