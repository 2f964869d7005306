/*
 * Checks how the simulated ad service turns a Show call into a result, and how VideoAds picks the
 * service that game code reaches. The fixture's own service is driven directly: settings are
 * changed, Show is called, and results gather in a vector whose order and length are compared.
 * With a zero delay the result arrives inside Show, otherwise from a later Tick. The last test
 * works on the process-wide service instead, which has to be put back afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ads/SimulatedAdService.h"
#include "engine/ads/VideoAds.h"

using engine::ShowResult;
using engine::SimulatedAdService;

namespace {

class SimulatedAdServiceTest : public ::testing::Test {
protected:
    // VideoAds is shared by the whole process, so a service or setting changed by one test would
    // otherwise reach the next.
    void TearDown() override { engine::VideoAds::Reset(); }
    void Show(std::string_view placement = "rewardedVideo") {
        ads.Show(placement, [this](ShowResult r) { results.push_back(r); });
    }
    SimulatedAdService ads;
    std::vector<ShowResult> results;
};

TEST_F(SimulatedAdServiceTest, WithoutDelayTheSettingsDecideTheResultInsideShow) {
    // In the last row the service is not ready, so the chosen outcome is ignored: the caller gets
    // Failed and the ad is not counted as shown.
    const struct {
        bool ready;
        ShowResult outcome;
        ShowResult expected;
        int shown;
    } cases[] = {
        {true, ShowResult::Finished, ShowResult::Finished, 1},
        {true, ShowResult::Skipped, ShowResult::Skipped, 1},
        {true, ShowResult::Failed, ShowResult::Failed, 1},
        {false, ShowResult::Finished, ShowResult::Failed, 0},
    };
    for (const auto& c : cases) {
        // A new service per row lets showCount start at 0, so the expected count is that row's
        // alone.
        SimulatedAdService service;
        service.settings.ready = c.ready;
        service.settings.outcome = c.outcome;
        std::vector<ShowResult> got;
        service.Show("rewardedVideo", [&](ShowResult r) { got.push_back(r); });
        EXPECT_EQ(got, std::vector<ShowResult>{c.expected});
        EXPECT_EQ(service.showCount(), c.shown);
        EXPECT_FALSE(service.isShowing());
    }
}

TEST_F(SimulatedAdServiceTest, PlacementReadinessOverridesTheDefault) {
    EXPECT_TRUE(ads.IsReady());
    EXPECT_TRUE(ads.IsReady("anything"));
    // From here the general setting says no, and a placement is ready just when SetReady has given
    // it an entry of its own.
    ads.settings.ready = false;
    ads.SetReady("rewardedVideo", true);
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    EXPECT_FALSE(ads.IsReady("other"));
    EXPECT_FALSE(ads.IsReady()) << "the default placement follows the default";
    ads.SetReady(SimulatedAdService::kDefaultPlacement, true);
    EXPECT_TRUE(ads.IsReady());
    // The entry wins over the general setting in Show as well, so the attempt reports Failed.
    ads.SetReady("rewardedVideo", false);
    Show();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
}

TEST_F(SimulatedAdServiceTest, ADelayedResultArrivesOnceFromTheTickThatCompletesTheDelay) {
    ads.settings.delay = 0.5f;
    ads.settings.outcome = ShowResult::Skipped;
    Show("interstitial");
    EXPECT_TRUE(ads.isShowing());
    EXPECT_EQ(ads.lastPlacement(), "interstitial");
    ads.settings.outcome = ShowResult::Finished;  // read at Show: this one still ends Skipped
    Show();                                       // a second ad while one shows fails at once
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});

    // Four ticks reach 0.4 s of the 0.5 s delay, so the single result so far is the refusal of the
    // second ad.
    for (int i = 0; i < 4; ++i) ads.Tick(0.1f);
    EXPECT_EQ(results.size(), 1u);
    ads.Tick(0.1f);  // five frames of 0.1 s add up to the delay despite rounding
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Skipped}));
    EXPECT_FALSE(ads.isShowing());
    ads.Tick(1.0f);
    EXPECT_EQ(results.size(), 2u);
    // The refused second Show did not raise the count.
    EXPECT_EQ(ads.showCount(), 1);
}

TEST_F(SimulatedAdServiceTest, AResultCallbackMayShowTheNextAd) {
    int shown = 0;
    // The callback runs inside the first Show and calls Show again. This works because the first
    // ad no longer counts as showing when its callback runs; otherwise the second would be refused
    // with Failed.
    ads.Show("first", [&](ShowResult) {
        ++shown;
        ads.Show("second", [&](ShowResult r) { results.push_back(r); });
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(ads.lastPlacement(), "second");
}

// A stand-in for a real backend.
class FakeService final : public engine::VideoAdService {
public:
    bool IsReady() override { return false; }
    bool IsReady(std::string_view) override { return false; }
    void Show(std::string_view, ResultCallback onResult) override { onResult(ShowResult::Skipped); }
    void Tick(float realDelta) override { ticked += realDelta; }
    float ticked = 0.0f;
};

// With a delay set, the result can arrive only through VideoAds::Tick, which shows that Tick is
// passed on to the current service.
TEST_F(SimulatedAdServiceTest, TheCurrentServiceIsTheSimulatedOneUntilAnotherIsInstalled) {
    using engine::VideoAds;
    EXPECT_EQ(&VideoAds::Current(), &VideoAds::Simulated());
    VideoAds::Simulated().settings.delay = 1.0f;
    VideoAds::Current().Show("video", [this](ShowResult r) { results.push_back(r); });
    VideoAds::Tick(1.0f);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});

    FakeService fake;
    VideoAds::SetCurrent(&fake);
    EXPECT_FALSE(VideoAds::Current().IsReady());
    VideoAds::Tick(0.25f);
    EXPECT_FLOAT_EQ(fake.ticked, 0.25f);
    // Installing null brings back the simulated service, and it must happen before the local fake
    // goes out of scope.
    VideoAds::SetCurrent(nullptr);
    EXPECT_EQ(&VideoAds::Current(), &VideoAds::Simulated());

    // Both settings differ from their defaults here (ready is false, delay is still 1), so the
    // checks below show that Reset restores the settings too, not just the choice of service.
    VideoAds::Simulated().settings.ready = false;
    VideoAds::Reset();
    EXPECT_TRUE(VideoAds::Current().IsReady());
    EXPECT_EQ(VideoAds::Simulated().settings.delay, 0.0f);
}

}  // namespace
