#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ads/VideoAds.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "game/step/core/GameManager.h"
#include "game/step/core/StepTemplates.h"
#include "game/step/monetisation/AdsManager.h"
#include "support/EngineTest.h"

namespace {

using engine::ShowResult;
using game::AdsManager;

constexpr float kDt = 0.025f;        // seconds per frame (40 fps)
constexpr float kLongFrame = 0.25f;  // seconds; for the minutes of the time pacing
constexpr const char* kCountKey = "numberOfPlayToShowInterstitial";

class AdsManagerTest : public EngineTest {
protected:
    // An ads manager made like the scene makes it: settings in place before it wakes.
    template <class Configure>
    AdsManager& Make(Configure configure) {
        engine::Scene& s = scene();
        s.BeginBuild();
        AdsManager& ads = s.Create({.name = "AdsManager"}).AddComponent<AdsManager>();
        configure(ads);
        s.EndBuild();
        return ads;
    }
    AdsManager& Make() {
        return Make([](AdsManager&) {});
    }

    static engine::SimulatedAdService& service() { return engine::VideoAds::Simulated(); }
    int InterstitialLines() const {
        int n = 0;
        for (const auto& line : log.lines) n += line.text == "show interstitiel";
        return n;
    }
    // Every ads manager alive, in the loaded and the persistent scene.
    static int AdsManagerCount() {
        std::vector<AdsManager*> all;
        auto& scenes = engine::SceneManager::Current();
        if (engine::Scene* loaded = scenes.activeScene()) loaded->FindObjectsOfType(all);
        scenes.persistentScene().FindObjectsOfType(all);
        return static_cast<int>(all.size());
    }
};

// Each call counts toward the setting; the call that reaches it stores 0 and shows one.
TEST_F(AdsManagerTest, CountPacingShowsEveryNthCallAndStoresTheCount) {
    AdsManager& ads = Make([](AdsManager& a) { a.ShowIntertitialAtStart = false; });
    for (int call = 1; call <= 10; ++call) {
        const int savesBefore = prefs.SaveCount();
        ads.ShowAdsGameOver();
        EXPECT_EQ(prefs.GetInt(kCountKey, -1), call % 5) << "call " << call;
        EXPECT_EQ(prefs.SaveCount(), savesBefore + 1) << "every call saves";
        EXPECT_EQ(InterstitialLines(), call / 5) << "call " << call;
        EXPECT_EQ(service().showCount(), call / 5) << "call " << call;
    }
    EXPECT_EQ(service().lastPlacement(), "video");
}

TEST_F(AdsManagerTest, CountPacingFromAStoredCountAndOtherSettings) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    struct Case {
        int setting;   // numberOfPlayToShowInterstitial
        int stored;    // before the call; -1 = absent
        int expected;  // stored after the call
        bool shows;
    };
    const Case cases[] = {
        {5, -1, 1, false}, {5, 3, 4, false}, {5, 4, 0, true},  // the count survives restarts
        {5, 9, 0, true},                                       // beyond the setting: due at once
        {1, -1, 0, true},  {0, -1, 0, true}, {2, 0, 1, false},
        {5, kIntMax, 0, true}, {kIntMax, kIntMax - 1, 0, true},  // the top of the range does not wrap
        {kIntMax, kIntMax - 2, kIntMax - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("setting " + std::to_string(c.setting) + ", stored " + std::to_string(c.stored));
        engine::SceneManager::Current().UnloadAll();
        service().Reset();
        log.lines.clear();
        prefs.DeleteAll();
        if (c.stored >= 0) prefs.SetInt(kCountKey, c.stored);
        AdsManager& ads = Make([&](AdsManager& a) {
            a.ShowIntertitialAtStart = false;
            a.numberOfPlayToShowInterstitial = c.setting;
        });
        ads.ShowAdsGameOver();
        EXPECT_EQ(prefs.GetInt(kCountKey, -1), c.expected);
        EXPECT_EQ(InterstitialLines(), c.shows ? 1 : 0);
        EXPECT_EQ(service().showCount(), c.shows ? 1 : 0);
    }
}

// The reference starts at creation; a call more than 2 minutes after it shows one and moves
// the reference to that call. Real time: a stopped game clock does not hold it back.
TEST_F(AdsManagerTest, TimePacingShowsAtMostOnePerTwoMinutesOfRealTime) {
    driver.Seconds(10.0f, kLongFrame);
    AdsManager& ads = Make([](AdsManager& a) {
        a.ShowIntertitialAtStart = false;
        a.basedTimeInterstitialAtGameOver = true;
    });
    EXPECT_FLOAT_EQ(ads.realTimeSinceStartup, 10.0f);
    engine::Time::SetTimeScale(0.0f);

    struct Step {
        float wait;  // seconds of real time before the call
        int shown;   // interstitials after the call
    };
    const Step steps[] = {
        {60.0f, 0},   // 60 s after the reference
        {59.0f, 0},   // 119 s
        {2.0f, 1},    // 121 s: shows, the reference moves here
        {1.0f, 1},    // 1 s after the new reference
        {118.0f, 1},  // 119 s
        {2.0f, 2},    // 121 s
    };
    float expectedReference = 10.0f;
    for (const Step& s : steps) {
        driver.Seconds(s.wait, kLongFrame);
        const int before = InterstitialLines();
        ads.ShowAdsGameOver();
        EXPECT_EQ(InterstitialLines(), s.shown) << "at " << engine::Time::realtimeSinceStartup() << " s";
        if (InterstitialLines() > before)
            expectedReference = static_cast<float>(engine::Time::realtimeSinceStartup());
        EXPECT_FLOAT_EQ(ads.realTimeSinceStartup, expectedReference);
    }
    EXPECT_FALSE(prefs.HasKey(kCountKey)) << "time pacing leaves the count alone";

    // Set moves the reference to now.
    driver.Seconds(100.0f, kLongFrame);
    ads.Set();
    driver.Seconds(100.0f, kLongFrame);
    ads.ShowAdsGameOver();
    EXPECT_EQ(InterstitialLines(), 2);
}

TEST_F(AdsManagerTest, NoAdsLeavesTheCountAloneAndKeepsRewardedVideos) {
    prefs.SetInt(kCountKey, 4);
    const int savesBefore = prefs.SaveCount();
    AdsManager& ads = Make([](AdsManager& a) { a.NO_ADS = true; });
    for (bool timePaced : {false, true}) {
        ads.basedTimeInterstitialAtGameOver = timePaced;
        ads.realTimeSinceStartup = -1000.0f;  // long overdue
        ads.ShowAdsGameOver();
        ads._ShowInterstitial();
    }
    EXPECT_EQ(prefs.GetInt(kCountKey, -1), 4);
    EXPECT_EQ(prefs.SaveCount(), savesBefore);
    EXPECT_EQ(InterstitialLines(), 0);
    EXPECT_EQ(service().showCount(), 0);

    int calls = 0;
    bool result = false;
    ads.ShowRewardedVideoGameOver([&](bool success) {
        ++calls;
        result = success;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result);
    EXPECT_EQ(service().lastPlacement(), "rewardedVideoZone");
}

// One frame, then memory clean-up and the frame rate; 2 s later the start interstitial,
// unless switched off.
TEST_F(AdsManagerTest, StartRoutineCleansUpThenShowsTheStartInterstitial) {
    struct Case {
        bool noAds;
        bool showAtStart;
        int interstitials;
    };
    const Case cases[] = {{false, true, 1}, {false, false, 0}, {true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("NO_ADS ") + (c.noAds ? "on" : "off") + ", at start " +
                     (c.showAtStart ? "on" : "off"));
        engine::SceneManager::Current().UnloadAll();
        service().Reset();
        log.lines.clear();
        engine::Application::SetTargetFrameRate(-1);
        Make([&](AdsManager& a) {
            a.NO_ADS = c.noAds;
            a.ShowIntertitialAtStart = c.showAtStart;
        });
        const int gcBefore = engine::Application::garbageCollections();
        const int unloadsBefore = engine::Application::assetUnloads();
        driver.Frame(kDt);  // Start: the routine waits for the next frame
        EXPECT_EQ(engine::Application::garbageCollections(), gcBefore);
        driver.Frame(kDt);
        EXPECT_EQ(engine::Application::garbageCollections(), gcBefore + 1);
        EXPECT_EQ(engine::Application::assetUnloads(), unloadsBefore + 1);
        EXPECT_EQ(engine::Application::targetFrameRate(), game::GameManager::FrameRate);

        driver.Seconds(2.0f - kDt, kDt);  // just short of 2 s after the clean-up
        EXPECT_EQ(InterstitialLines(), 0);
        driver.Frames(2, kDt);
        EXPECT_EQ(InterstitialLines(), c.interstitials);
        EXPECT_EQ(service().showCount(), c.interstitials);
        driver.Seconds(10.0f, kDt);
        EXPECT_EQ(InterstitialLines(), c.interstitials) << "once per run";
        EXPECT_EQ(engine::Application::garbageCollections(), gcBefore + 1);
    }
}

// The rewarded flow reports exactly once, true only for a video watched to the end. In the
// development environment nothing is shown and the simulator setting decides.
TEST_F(AdsManagerTest, RewardedVideoReportsOnceTrueOnlyWhenFinished) {
    struct Case {
        const char* name;
        bool editor;
        bool simulatorSuccess;
        bool ready;  // the service has the rewarded placement
        ShowResult outcome;
        float delay;  // real seconds until the service reports
        bool expected;
        int shown;
    };
    const Case cases[] = {
        {"editor, success", true, true, false, ShowResult::Failed, 0.0f, true, 0},
        {"editor, no success", true, false, true, ShowResult::Finished, 0.0f, false, 0},
        {"device, finished", false, true, true, ShowResult::Finished, 0.0f, true, 1},
        {"device, finished later", false, true, true, ShowResult::Finished, 0.5f, true, 1},
        {"device, skipped", false, true, true, ShowResult::Skipped, 0.0f, false, 1},
        {"device, failed", false, true, true, ShowResult::Failed, 0.0f, false, 1},
        {"device, not ready", false, true, false, ShowResult::Finished, 0.0f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneManager::Current().UnloadAll();
        service().Reset();
        log.lines.clear();
        engine::Application::SetEditor(c.editor);
        service().SetReady("rewardedVideoZone", c.ready);
        service().settings.outcome = c.outcome;
        service().settings.delay = c.delay;
        AdsManager& ads = Make([&](AdsManager& a) {
            a.ShowIntertitialAtStart = false;
            a.rewardedVideoAlwaysSuccessInSimulator = c.simulatorSuccess;
        });
        std::vector<bool> reports;
        ads.ShowRewardedVideoGameOver([&](bool success) { reports.push_back(success); });
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ShowRewardedVideoGameOver"));
        EXPECT_EQ(reports.empty(), c.delay > 0.0f) << "reports at once unless the video plays on";
        driver.Seconds(1.0f, kDt);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], c.expected);
        EXPECT_EQ(service().showCount(), c.shown);
        if (c.shown > 0) {
            EXPECT_EQ(service().lastPlacement(), "rewardedVideoZone");
        }

        ads.ShowRewardedVideoGameOver({});  // no callback: allowed
        driver.Seconds(1.0f, kDt);
    }
}

// On a device the simulator settings are cleared at creation and readiness is the service's.
TEST_F(AdsManagerTest, ReadinessComesFromTheServiceOnADevice) {
    struct Case {
        bool editor;
        bool alwaysReady;
        bool serviceReady;
        bool expected;
    };
    const Case cases[] = {
        {true, true, false, true},   {true, false, true, false},
        {false, true, false, false}, {false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.editor ? "editor" : "device") + ", service " +
                     (c.serviceReady ? "ready" : "not ready"));
        engine::SceneManager::Current().UnloadAll();
        service().Reset();
        engine::Application::SetEditor(c.editor);
        service().SetReady("rewardedVideoZone", c.serviceReady);
        AdsManager& ads = Make([&](AdsManager& a) { a.rewardedVideoAlwaysReadyInSimulator = c.alwaysReady; });
        EXPECT_EQ(ads.RewardedVideoIsInitialized(), c.expected);
        EXPECT_EQ(ads.rewardedVideoAlwaysReadyInSimulator, c.editor && c.alwaysReady);
        EXPECT_EQ(ads.rewardedVideoAlwaysSuccessInSimulator, c.editor);
    }
}

// Each placement is asked for its own readiness; a placement that is not ready shows nothing
// and its callback is never called.
TEST_F(AdsManagerTest, VideoServiceCallsShowOnlyReadyPlacements) {
    AdsManager& ads = Make([](AdsManager& a) { a.ShowIntertitialAtStart = false; });
    int calls = 0;
    auto count = [&](bool) { ++calls; };

    service().SetReady("video", false);
    EXPECT_FALSE(ads.ShowVideoGameOverVideoService(count));
    ads._ShowInterstitial();  // logged, then dropped silently
    EXPECT_EQ(InterstitialLines(), 1);
    EXPECT_TRUE(ads.ShowRewardedVideoGameOverVideoService(count));
    EXPECT_EQ(service().lastPlacement(), "rewardedVideoZone");

    service().SetReady("video", true);
    service().SetReady("rewardedVideoZone", false);
    EXPECT_FALSE(ads.ShowRewardedVideoGameOverVideoService(count));
    EXPECT_TRUE(ads.ShowVideoGameOverVideoService(count));
    EXPECT_EQ(service().lastPlacement(), "video");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(service().showCount(), 2);
}

TEST_F(AdsManagerTest, InstanceIsCachedAndFoundAgainAfterDestruction) {
    EXPECT_EQ(AdsManager::instance(), nullptr);
    AdsManager& first = Make();
    EXPECT_EQ(AdsManager::instance(), &first);
    EXPECT_EQ(&first.gameObject().scene(), &engine::SceneManager::Current().persistentScene())
        << "it marks itself to survive loads";
    EXPECT_EQ(first.sceneBannerId(), "Test_AdsManager");

    first.scene().Destroy(first.gameObject());
    driver.Frame(kDt);
    EXPECT_EQ(AdsManager::instance(), nullptr);
    AdsManager& second = Make();
    EXPECT_EQ(AdsManager::instance(), &second);
}

// The run controller makes the one ads manager from its template, active and surviving loads;
// every later game scene finds it and makes none.
TEST_F(AdsManagerTest, ReloadingTheGameSceneMakesNoSecondAdsManager) {
    static const bool registered = [] {
        engine::Templates::Register("AdsManagerTest", "Prefabs/AdsManagerTest", [](engine::Scene& assets) -> engine::GameObject& {
            // Inactive in the template: the clone is activated all the same.
            auto& root = assets.Create({.name = "AdsManager", .active = false});
            root.AddComponent<AdsManager>().numberOfPlayToShowInterstitial = 3;
            return root;
        });
        return true;
    }();
    (void)registered;
    auto& scenes = engine::SceneManager::Current();
    scenes.Register("AdsTestGame", [](engine::Scene& s) {
        auto& gm = s.Create({.name = "GameManager"}).AddComponent<game::GameManager>();
        gm.obstacleRectanglePrefab = core_test::StepTemplates();
        gm.AdsManagerPrefab = engine::Templates::Get("AdsManagerTest");
    });
    ASSERT_TRUE(scenes.LoadSceneNow("AdsTestGame"));
    ASSERT_EQ(AdsManagerCount(), 1);
    AdsManager* ads = AdsManager::instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->gameObject().activeInHierarchy());
    EXPECT_EQ(ads->numberOfPlayToShowInterstitial, 3) << "the template's settings";
    EXPECT_EQ(&ads->gameObject().scene(), &scenes.persistentScene());
    EXPECT_EQ(ads->sceneBannerId(), "AdsTestGame_AdsManager");
    const engine::ObjectId id = ads->GetId();
    ads->ShowAdsGameOver();  // state that must survive

    for (int reload = 0; reload < 2; ++reload) {
        ASSERT_TRUE(scenes.LoadScene("AdsTestGame"));
        driver.Frame(kDt);
        EXPECT_EQ(AdsManagerCount(), 1);
        ASSERT_NE(AdsManager::instance(), nullptr);
        EXPECT_EQ(AdsManager::instance()->GetId(), id);
    }
    EXPECT_EQ(prefs.GetInt(kCountKey, -1), 1);
}

}  // namespace
