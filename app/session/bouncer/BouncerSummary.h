#pragma once
#include <string>

#include "app/session/Summary.h"

namespace session {

// The cloud-bouncer's section of the summary: "scene", "build_index" (see AppendSceneKeys) and
// "bouncer": null without an active PlayerController, else its position, velocity, flags and
// animation parameters.
void AppendBouncerSummary(std::string& out, const RunCounts& counts);

}  // namespace session
