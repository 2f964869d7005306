/*
 * Holds one run's points beside the stored last and best, and writes the result to preferences on
 * Save.
 */
#include "game/step/core/Score.h"

#include "engine/prefs/Preferences.h"

namespace game {
namespace {
constexpr const char* kScoreKey = "SCORE";
constexpr const char* kBestKey = "SCORE_BEST";
}  // namespace

Score::Score()
    : last(engine::Preferences::Current().GetInt(kScoreKey, 0)), best(engine::Preferences::Current().GetInt(kBestKey, 0)) {}

int Score::AddPoint(int p) {
    point += p;
    return point;
}

int Score::SetPoint(int p) {
    point = p;
    return p;
}

bool Score::Save() {
    auto& prefs = engine::Preferences::Current();
    prefs.SetInt(kScoreKey, point);
    // A tie is no new best: with 10 stored, 10 points return false and 11 return true.
    if (point > best) {
        lastIsBest = true;
        prefs.SetInt(kBestKey, point);
        return true;
    }
    lastIsBest = false;
    return false;
}

}  // namespace game
