#pragma once
#include "content/Games.h"

namespace content {

// The cloud-bouncer as content/ describes it.
const GameContent& BouncerGame();

}  // namespace content
