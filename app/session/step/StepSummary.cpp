/*
 * Turns the step game's current state into JSON keys appended to the caller's text. Scores and
 * lives come from the GameManager, diamonds straight from the preferences, the game-over count
 * from the caller's counts and the position from the PlayerManager. The keys written here appear
 * whether or not those objects exist, with null or 0 standing in, so a reader finds the same set
 * each time.
 */
#include "app/session/step/StepSummary.h"

#include <algorithm>

#include "app/session/JsonText.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "game/step/core/GameManager.h"
#include "game/step/core/ItemType.h"
#include "game/step/core/PlatformLogic.h"
#include "game/step/player/PlayerManager.h"

namespace session {
namespace {

void AppendIntOrNull(std::string& out, bool present, int value) {
    if (present)
        json::AppendInteger(out, value);
    else
        out += "null";
}

}  // namespace

void AppendStepSummary(std::string& out, const RunCounts& counts) {
    game::GameManager* gm = engine::FindObjectOfType<game::GameManager>();
    // The score record is made in Awake; a manager that never woke has none.
    const bool scored = gm && gm->SCORE.has_value() && gm->LIFE.has_value();

    json::AppendKey(out, "score");
    // The argument is evaluated before the helper sees the flag, so the ternary is what keeps a
    // null manager or an empty record from being read.
    AppendIntOrNull(out, scored, scored ? gm->GetPoint() : 0);
    json::AppendKey(out, "best");
    AppendIntOrNull(out, scored, scored ? gm->GestBestScore() : 0);
    json::AppendKey(out, "last");
    AppendIntOrNull(out, scored, scored ? gm->GestLastScore() : 0);
    json::AppendKey(out, "lives");
    AppendIntOrNull(out, scored, scored ? gm->GetLife() : 0);
    // What GameManager::diamond() answers, read without its repair of a negative count, so
    // that looking does not write the store.
    json::AppendKey(out, "diamonds");
    const int stored = engine::Preferences::Current().GetInt(game::ItemTypeKey(game::ItemType::DIAMOND), 0);
    // Needs just a manager, not a woken one; a stored -2 is reported as 0.
    AppendIntOrNull(out, gm != nullptr, std::max(stored, 0));
    json::AppendKey(out, "game_overs");
    json::AppendInteger(out, counts.gameOvers);

    json::AppendKey(out, "player");
    if (const game::PlayerManager* player = engine::FindObjectOfType<game::PlayerManager>()) {
        const engine::Vec3 p = player->transform().GetPosition();
        const float xy[2] = {p.x, p.y};
        json::AppendNumbers(out, xy, 2);
    } else {
        out += "null";
    }
    AppendCameraKey(out);

    // Null entries and platforms under an inactive parent add 0.
    int activePlatforms = 0;
    if (gm)
        for (const game::PlatformLogic* platform : gm->obstacleRectanglePrefabList)
            activePlatforms += platform && platform->gameObject().activeInHierarchy();
    json::AppendKey(out, "active_platforms");
    json::AppendInteger(out, activePlatforms);
    AppendObjectsAndPrefsKeys(out, counts);
}

}  // namespace session
