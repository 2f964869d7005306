#pragma once
#include "game/core/SceneServices.h"

namespace game {

// The spike wall that chases the player from the left; its movement is added here.
class ContinuousMove : public SceneServices {};

}  // namespace game
