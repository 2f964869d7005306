/*
 * Passes the end of every game over on to the ads manager, which is looked up anew each time
 * instead of being held.
 */
#include "game/step/monetisation/GameOverInterstitial.h"

#include "game/step/core/GameManager.h"
#include "game/step/monetisation/AdsManager.h"

namespace game {

void GameOverInterstitial::OnEnable() {
    SubscribeWhileEnabled<&GameOverInterstitial::OnGameOverEnded>(GameManager::OnGameOverEnded);
}

void GameOverInterstitial::OnGameOverEnded() {
    if (AdsManager* ads = AdsManager::instance()) ads->ShowAdsGameOver();
}

}  // namespace game
