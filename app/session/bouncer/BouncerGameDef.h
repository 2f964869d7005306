#pragma once
#include "app/session/GameDef.h"

namespace session {

// The cloud-bouncer: its bot (BouncerBot.h) and its summary section (BouncerSummary.h).
const GameDef& BouncerGameDef();

}  // namespace session
