#pragma once
#include "content/Games.h"

namespace content {

// The step-jumping game as content/ describes it.
const GameContent& StepGame();

}  // namespace content
