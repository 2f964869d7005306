#include "game/step/background/RotateShadow.h"

#include "engine/scene/Transform.h"

namespace game {

// Late, so that a turn the player gets from an update or a tween in this frame is already in.
void RotateShadow::LateUpdate() { transform().SetRotation(playerTransform->GetRotation()); }

}  // namespace game
