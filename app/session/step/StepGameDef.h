#pragma once
#include "app/session/GameDef.h"

namespace session {

// The step-jumping game: its bot (Bot.h) and its summary section (StepSummary.h).
const GameDef& StepGameDef();

}  // namespace session
