#include "game/step/monetisation/AdsManager.h"

#include "game/step/core/SaturatingCount.h"

#include <utility>

#include "engine/ads/VideoAds.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/step/core/GameManager.h"

namespace game {
namespace {

constexpr float kSecondsPerMinute = 60.0f;

const char* ResultName(engine::ShowResult result) {
    switch (result) {
        case engine::ShowResult::Finished: return "Finished";
        case engine::ShowResult::Skipped: return "Skipped";
        case engine::ShowResult::Failed: return "Failed";
    }
    return "Unknown";
}

// What the ad service calls back with the outcome: a log line, then the caller's callback
// (if any) with whether the video was watched to the end. One type per variant so that the
// handler holds nothing but the callback and fits the service's inline storage.
template <bool Rewarded>
struct ResultHandler {
    AdsManager::Callback callback;

    void operator()(engine::ShowResult result) const {
        switch (result) {
            case engine::ShowResult::Finished:
                engine::Log::Info(Rewarded ? "The user finished the rewarded video; the reward is offered"
                                           : "The user finished the video");
                break;
            case engine::ShowResult::Skipped:
                engine::Log::Info(std::string("The video was skipped: ") + ResultName(result));
                break;
            case engine::ShowResult::Failed:
                engine::Log::Warning(std::string("The video failed to show: ") + ResultName(result));
                break;
        }
        if (callback) callback(result == engine::ShowResult::Finished);
    }
};

}  // namespace

AdsManager* AdsManager::instance() {
    if (AdsManager* cached = _instance.Get()) return cached;
    AdsManager* found = engine::FindObjectOfType<AdsManager>();
    _instance = found;
    return found;
}

void AdsManager::Awake() {
    // The simulator shortcuts exist for the development environment only; a device always
    // asks the real service.
    if (!engine::Application::isEditor()) {
        rewardedVideoAlwaysReadyInSimulator = false;
        rewardedVideoAlwaysSuccessInSimulator = false;
    }
    Set();
    engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
}

void AdsManager::Start() { StartCoroutine(StartRoutine()); }

// Runs once per application run: the ads manager survives every scene load, so Start never
// comes again.
engine::Routine AdsManager::StartRoutine() {
    co_await engine::WaitForNextFrame{};
    engine::Application::CollectGarbage();
    engine::Application::UnloadUnusedAssets();
    engine::Application::SetTargetFrameRate(GameManager::FrameRate);
    if (NO_ADS) co_return;
    co_await engine::WaitForSeconds{1.0f};
    co_await engine::WaitForSeconds{1.0f};
    if (ShowIntertitialAtStart) _ShowInterstitial();
}

void AdsManager::Set() { realTimeSinceStartup = static_cast<float>(engine::Time::realtimeSinceStartup()); }

void AdsManager::ShowAdsGameOver() {
    if (NO_ADS) return;
    if (!basedTimeInterstitialAtGameOver) {
        auto& prefs = engine::Preferences::Current();
        // A stored count at the top of the range stays there (and is due) instead of wrapping.
        const int n = AddSaturating(prefs.GetInt(kCountKey, 0), 1);
        const bool due = n >= numberOfPlayToShowInterstitial;
        prefs.SetInt(kCountKey, due ? 0 : n);
        prefs.Save();
        if (due) _ShowInterstitial();
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    const double gap = static_cast<double>(numberOfMinutesToShowAnInterstitialAtGameOver) * kSecondsPerMinute;
    if (now - static_cast<double>(realTimeSinceStartup) > gap) {
        _ShowInterstitial();
        realTimeSinceStartup = static_cast<float>(now);
    }
}

void AdsManager::_ShowInterstitial() {
    if (NO_ADS) return;
    engine::Log::Info("show interstitiel");
    ShowInterstitialGameOver();
}

void AdsManager::ShowInterstitialGameOver() {
    if (!interstitialCallback_) interstitialCallback_ = [](bool) {};
    ShowVideoGameOverVideoService(interstitialCallback_);
}

bool AdsManager::RewardedVideoIsInitialized() {
    // The service is asked either way, as a real one may start loading on the question.
    const bool ready = engine::VideoAds::Current().IsReady(rewardedVideoZoneVideoService);
    return engine::Application::isEditor() ? rewardedVideoAlwaysReadyInSimulator : ready;
}

void AdsManager::ShowRewardedVideoGameOver(Callback callback) {
    engine::Log::Info("ShowRewardedVideoGameOver");
    if (engine::Application::isEditor()) {
        if (callback) callback(rewardedVideoAlwaysSuccessInSimulator);
        return;
    }
    if (!ShowPlacement(rewardedVideoZoneVideoService, true, callback) && callback) callback(false);
}

bool AdsManager::ShowRewardedVideoGameOverVideoService(Callback callback) {
    return ShowPlacement(rewardedVideoZoneVideoService, true, callback);
}

bool AdsManager::ShowVideoGameOverVideoService(Callback callback) {
    return ShowPlacement(kInterstitialPlacement, false, callback);
}

bool AdsManager::ShowPlacement(std::string_view placement, bool rewarded, Callback& callback) {
    engine::VideoAdService& service = engine::VideoAds::Current();
    const bool ready = rewarded ? service.IsReady(placement) : service.IsReady();
    if (!ready) return false;
    if (rewarded)
        service.Show(placement, ResultHandler<true>{std::move(callback)});
    else
        service.Show(placement, ResultHandler<false>{std::move(callback)});
    return true;
}

std::string AdsManager::sceneBannerId() const {
    const engine::Scene* loaded = engine::SceneManager::Current().activeScene();
    return (loaded != nullptr ? loaded->name() : std::string()) + "_" + gameObject().name();
}

}  // namespace game
