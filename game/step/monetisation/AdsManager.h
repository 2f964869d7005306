#pragma once
#include <string>
#include <string_view>

#include "engine/core/InlineFunction.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace game {

// The game's one contact with the video ad service. One per application run: the run
// controller makes it from its template when the first game scene is created, and it survives
// every later scene load. It shows an interstitial shortly after the application starts,
// offers a paced interstitial for the game-over moment, and runs the rewarded video behind
// the game-over panel's free-reward buttons.
//
// In the development environment (Application::isEditor) rewarded videos are simulated: their
// readiness and their outcome come from the two simulator settings and nothing is shown. On a
// device both settings are cleared when the component is created.
class AdsManager : public engine::Component {
    static inline engine::Ref<AdsManager> _instance;  // the cached instance; see instance()

public:
    // Receives whether the player watched a video to the end. Small enough to ride inside the
    // ad service's result handler.
    using Callback = engine::InlineFunction<void(bool success), 32>;

    static constexpr std::string_view kInterstitialPlacement = "video";
    static constexpr std::string_view kCountKey = "numberOfPlayToShowInterstitial";

    bool rewardedVideoAlwaysReadyInSimulator = true;    // development environment: rewarded video counts as ready
    bool rewardedVideoAlwaysSuccessInSimulator = true;  // development environment: outcome of a rewarded video
    bool basedTimeInterstitialAtGameOver = false;       // game-over interstitials paced by time, not by count
    int numberOfPlayToShowInterstitial = 5;             // count pacing: one interstitial every this many calls
    float numberOfMinutesToShowAnInterstitialAtGameOver = 2.0f;  // minutes, time pacing: least gap between two
    float realTimeSinceStartup = 0.0f;  // seconds since application start: time pacing reference; set at creation
    bool ShowIntertitialAtStart = true;  // interstitial two seconds after the application starts
    bool NO_ADS = false;                 // no interstitials; rewarded videos stay available
    std::string rewardedVideoZoneVideoService = "rewardedVideoZone";  // placement of the rewarded video

    // The live ads manager: the cached one, else the first found in the loaded or the
    // persistent scene (cached, possibly none).
    static AdsManager* instance();

    // The game-over interstitial, paced by count (every numberOfPlayToShowInterstitial-th call,
    // the count kept in the preferences store) or by time (at most one per
    // numberOfMinutesToShowAnInterstitialAtGameOver). Nothing with NO_ADS.
    void ShowAdsGameOver();
    // Moves the time pacing reference to now.
    void Set();
    // Whether a rewarded video can be shown now.
    bool RewardedVideoIsInitialized();
    // Runs the rewarded video; `callback` (may be empty) is called exactly once, with true only
    // when the video was watched to the end. In the development environment it reports
    // rewardedVideoAlwaysSuccessInSimulator at once and shows nothing.
    void ShowRewardedVideoGameOver(Callback callback = {});
    // Show the rewarded placement and the interstitial placement. True when the video
    // started (its outcome then reaches `callback`); false when the placement was not ready,
    // nothing was shown and `callback` is not called.
    bool ShowRewardedVideoGameOverVideoService(Callback callback);
    bool ShowVideoGameOverVideoService(Callback callback);
    // Shows an interstitial unless NO_ADS.
    void _ShowInterstitial();
    // Shows the interstitial placement with one shared callback that ignores the outcome.
    void ShowInterstitialGameOver();

    // Banner hooks; the game shows no banners.
    void ShowBanner() {}
    void HideBanner() {}
    // The loaded scene's name, "_", and this object's name.
    std::string sceneBannerId() const;

    // Clears the simulator settings on a device, sets the time reference and survives loads.
    void Awake() override;
    // Starts the one-time start routine.
    void Start() override;

private:
    // One frame, then memory clean-up and frame pacing; unless NO_ADS, 2 s later the start
    // interstitial.
    engine::Routine StartRoutine();
    // Shows `placement` (the rewarded one, or the interstitial asked for as the service's
    // default placement) if the service has it ready; moves `callback` into the result handler
    // only then, so the caller still holds it when nothing was shown.
    bool ShowPlacement(std::string_view placement, bool rewarded, Callback& callback);

    Callback interstitialCallback_;                   // shared by every interstitial; made on first use
};

}  // namespace game
