#pragma once
#include "game/core/SceneServices.h"

namespace game {

// The HUD and the game-over panel; their behaviour is added here.
class CanvasManager : public SceneServices {};

}  // namespace game
