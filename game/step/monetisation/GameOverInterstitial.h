#pragma once
#include "engine/scene/Component.h"

namespace game {

// Binds the game over to the ads manager's game-over interstitial: every OnGameOverEnded (the
// game-over panel is about to fade in) calls AdsManager::ShowAdsGameOver once, so the count or
// time pacing decides whether an interstitial shows over the panel. A continue and its later
// game over count again, as every game over does. Without an ads manager it does nothing.
//
// It never calls AdsManager::Set: the time pacing's reference is the ads manager's creation
// and then each game-over interstitial (see docs/content.md).
class GameOverInterstitial : public engine::Component {
public:
    void OnEnable() override;

    // Handler of GameManager::OnGameOverEnded.
    void OnGameOverEnded();
};

}  // namespace game
