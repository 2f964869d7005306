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
//   "scene", "build_index", "bouncer" (see bouncer/BouncerSummary.h).
// After "frames", each game appends its section (GameDef::appendSummary) in the order of
// content::Games(), whichever game is played: the step game's runs from "score" to "prefs"
// (step/StepSummary.h), the cloud-bouncer's from "scene" to "bouncer". A game whose objects
// are not in the scene writes its keys as null (or 0 for a count).
std::string SummaryJson(const RunCounts& counts);

// Keys that a game's section writes where the order above has them.
// "camera": the main camera's position (loaded scene, then the persistent one), or null.
void AppendCameraKey(std::string& out);
// "objects_created_after_start" and "prefs": the store's keys and values.
void AppendObjectsAndPrefsKeys(std::string& out, const RunCounts& counts);
// "scene" (the loaded scene's name, or null) and "build_index" (its index in the game's build
// list, or null).
void AppendSceneKeys(std::string& out);

}  // namespace session
