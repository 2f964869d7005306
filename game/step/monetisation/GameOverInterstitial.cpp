#include "game/step/monetisation/GameOverInterstitial.h"

#include "game/step/core/GameManager.h"
#include "game/step/monetisation/AdsManager.h"

namespace game {

void GameOverInterstitial::OnEnable() {
    GameManager::OnGameOverEnded.Subscribe<&GameOverInterstitial::OnGameOverEnded>(this);
}

void GameOverInterstitial::OnDisable() {
    GameManager::OnGameOverEnded.Unsubscribe<&GameOverInterstitial::OnGameOverEnded>(this);
}

void GameOverInterstitial::OnGameOverEnded() {
    if (AdsManager* ads = AdsManager::instance()) ads->ShowAdsGameOver();
}

}  // namespace game
