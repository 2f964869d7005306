#pragma once
#include <cstdint>
#include <string>

namespace session {

// What the runner counted; the rest of the summary is read from the scene at the end.
struct RunCounts {
    long frames = 0;                           // frames run
    int gameOvers = 0;                         // raises of OnGameOverStarted
    std::uint64_t objectsCreatedAfterStart = 0;  // see CreationCounter
};

// The end-of-run summary: one JSON object on one line, keys in this order:
//   "frames", "score", "best", "last", "lives", "diamonds", "game_overs", "player" [x, y],
//   "camera" [x, y, z], "active_platforms", "objects_created_after_start", "prefs" {key: value},
//   "scene", "build_index", "bouncer" (see BouncerSummary.h).
// Without an active GameManager, "score", "best", "last", "lives" and "diamonds" are null and
// "active_platforms" is 0; without an active PlayerManager "player" is null; without a main
// camera "camera" is null.
std::string SummaryJson(const RunCounts& counts);

}  // namespace session
