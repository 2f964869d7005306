#pragma once
#include <string>

#include "app/session/Summary.h"

namespace session {

// The step game's section of the summary: "score", "best", "last", "lives", "diamonds",
// "game_overs", "player", "camera", "active_platforms", "objects_created_after_start", "prefs".
// Without an active GameManager, "score", "best", "last", "lives" and "diamonds" are null and
// "active_platforms" is 0; without an active PlayerManager "player" is null.
void AppendStepSummary(std::string& out, const RunCounts& counts);

}  // namespace session
