#pragma once
#include "game/core/SceneServices.h"

namespace game {

// The camera that follows the player's jumps; its behaviour comes with the follow camera.
class MainCameraManager : public SceneServices {};

}  // namespace game
