/*
 * Listens for the end of a game over only while the component is enabled, and fetches the ads
 * manager afresh at each event because there may be none.
 */
#include "game/monetisation/GameOverInterstitial.h"

#include "game/core/GameManager.h"
#include "game/monetisation/AdsManager.h"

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
