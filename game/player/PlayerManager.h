#pragma once
#include "game/core/SceneServices.h"

namespace game {

// The player: its jump, landing check, game over and continue are added here.
class PlayerManager : public SceneServices {};

}  // namespace game
