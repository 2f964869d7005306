/*
 * Steps the ad overlay by hand, first on its own and then inside the offscreen front end. Show
 * starts an ad and keeps its callback, Tick runs the countdown and hands over the result, and a
 * press and release on the skip button takes effect at the following Tick. A Show that is refused
 * reports Failed straight away, without a Tick. The last test sends input through the front end
 * and checks both the pixels and the touches that the game gets to see.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ads/VideoAds.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "platform/common/OverlayAdService.h"
#include "tests/platform/OffscreenFixture.h"

namespace {

using engine::ShowResult;
using platform::OverlayAdService;

// 0.025 s a frame, so the default ad of 3 s takes 120 ticks.
constexpr float kFrame = 1.0f / 40.0f;
const engine::Vec2 kScreen{540.0f, 960.0f};

// Keeps a list rather than the last result, so that a callback run twice, or not at all, shows up
// in the comparison.
struct Results {
    std::vector<ShowResult> got;
    OverlayAdService::ResultCallback Collect() {
        // The callback holds a pointer to this object, which must stay where it is until the last
        // result has come.
        return [this](ShowResult r) { got.push_back(r); };
    }
};

TEST(OverlayAdService, CountdownOfThreeSecondsEndsFinishedOnItsLastFrame) {
    OverlayAdService ads;
    Results results;
    ASSERT_TRUE(ads.IsReady("video"));
    ads.Show("video", results.Collect());
    EXPECT_TRUE(ads.isShowing());
    EXPECT_EQ(ads.placement(), "video");
    for (int frame = 0; frame < 119; ++frame) ads.Tick(kFrame);
    EXPECT_TRUE(results.got.empty()) << "2.975 s is not yet the end";
    // One frame is left after 119 ticks; the tolerance allows for the rounding that adds up over
    // them.
    EXPECT_NEAR(ads.remaining(), kFrame, 1e-4f);
    ads.Tick(kFrame);
    EXPECT_EQ(results.got, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_FALSE(ads.isShowing());
    ads.Tick(kFrame);
    EXPECT_EQ(results.got.size(), 1u) << "one result per show";
}

TEST(OverlayAdService, SkipButtonReleasedOnItselfSkipsAtTheNextTick) {
    OverlayAdService ads;
    Results results;
    ads.Show("rewardedVideoZone", results.Collect());
    ads.Tick(kFrame);
    const engine::Vec2 skip = OverlayAdService::SkipButtonRect(kScreen).center();

    // A press that starts elsewhere and ends on the button does nothing; so does the reverse.
    EXPECT_TRUE(ads.PointerDown({10.0f, 900.0f}, kScreen));
    // True means that the overlay took the touch, not that it did anything with it: a release on
    // the button counts for nothing when the press was elsewhere.
    EXPECT_TRUE(ads.PointerUp(skip, kScreen));
    EXPECT_TRUE(ads.PointerDown(skip, kScreen));
    EXPECT_TRUE(ads.PointerUp({10.0f, 900.0f}, kScreen));
    // A skip wrongly noted by either half-press would come out at this tick.
    ads.Tick(kFrame);
    EXPECT_TRUE(results.got.empty());

    EXPECT_TRUE(ads.PointerDown(skip, kScreen));
    EXPECT_TRUE(ads.PointerUp(skip, kScreen));
    EXPECT_TRUE(results.got.empty()) << "results arrive inside a frame, not from the event loop";
    ads.Tick(kFrame);
    EXPECT_EQ(results.got, std::vector<ShowResult>{ShowResult::Skipped});
    EXPECT_FALSE(ads.PointerDown(skip, kScreen)) << "without an ad the touches belong to the game";
}

TEST(OverlayAdService, FailsAtOnceWhenOffOrAlreadyShowing) {
    OverlayAdService off({.enabled = false});
    Results results;
    // Ready neither without a placement nor for a named one.
    EXPECT_FALSE(off.IsReady());
    EXPECT_FALSE(off.IsReady("rewardedVideoZone"));
    off.Show("video", results.Collect());
    EXPECT_EQ(results.got, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_FALSE(off.isShowing());

    OverlayAdService on;
    Results first, second;
    on.Show("video", first.Collect());
    // The second caller is told Failed inside its own Show, while the first callback stays
    // waiting.
    on.Show("video", second.Collect());
    EXPECT_EQ(second.got, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_TRUE(on.isShowing()) << "the first ad goes on";
}

TEST(OverlayAdService, CallbackMayShowTheNextAd) {
    // Two frames an ad, so the ten ticks below are ample for both.
    OverlayAdService ads({.duration = 0.05f});
    int shown = 0;
    ads.Show("video", [&](ShowResult) {
        ++shown;
        // Show is called from inside the first ad's result, so that ad must already count as over
        // by then. A refused Show would raise shown as well, through its Failed result, which is
        // why shownCount is checked too.
        ads.Show("video", [&](ShowResult) { ++shown; });
    });
    for (int i = 0; i < 10; ++i) ads.Tick(kFrame);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(ads.shownCount(), 2);
}

TEST(OverlayAdService, SkipButtonStaysOnScreenForAnySize) {
    // Portrait, landscape and a very small screen. The height is measured against the shorter
    // side: at least 54, 108 and 20 pixels.
    for (engine::Vec2 screen : {engine::Vec2{540, 960}, engine::Vec2{1920, 1080}, engine::Vec2{200, 400}}) {
        const engine::Rect r = OverlayAdService::SkipButtonRect(screen);
        EXPECT_GE(r.x, 0.0f);
        EXPECT_GE(r.y, 0.0f);
        EXPECT_LE(r.xMax(), screen.x);
        EXPECT_LE(r.yMax(), screen.y);
        EXPECT_GE(r.height, 0.1f * std::min(screen.x, screen.y)) << "a comfortable target";
    }
}

// The front end routes touches to the overlay while an ad shows, and draws it over the game.
class AdOverlayInFrontEnd : public OffscreenFixture {};

TEST_F(AdOverlayInFrontEnd, OverlayCoversTheGameAndTakesItsTouches) {
    Start([](engine::Scene& scene) {
        auto& go = scene.Create({.name = "Main Camera", .tag = "MainCamera"});
        go.AddComponent<engine::Camera>().backgroundColor = {0.9f, 0.9f, 0.2f, 1.0f};
    });
    platform::sdl::FrontEnd& fe = frontEnd();
    // Compares addresses: the Show calls made through the engine reach this very object.
    ASSERT_EQ(&engine::VideoAds::Current(), &fe.ads()) << "the overlay is the engine's ad service";
    Results results;
    engine::VideoAds::Current().Show("video", results.Collect());
    FramesAndDraw();
    // The camera's background as 8-bit values: 0.9 * 255 = 229.5 rounds to 230, and 0.2 * 255 is
    // 51. The scene holds nothing but the camera, so a corner pixel would have this colour without
    // the ad.
    EXPECT_GT(PixelAt(2, 2).DistanceTo({230, 230, 51}), 100) << "the backdrop hides the game";

    using Kind = platform::sdl::InputAction::Kind;
    fe.Apply({Kind::MouseDown, 0, {20.0f, 300.0f}});
    fe.Apply({Kind::MouseUp, 0, {20.0f, 300.0f}});
    // A key also taps the game, by a path of its own, so it needs holding back just as the mouse
    // does.
    fe.Apply({Kind::Key, 0, {}, platform::Key::D, true, false});  // a key's tap
    FramesAndDraw();
    EXPECT_EQ(engine::Input::touchCount(), 0) << "no touch reached the game";

    // Worked out from the size the front end was started with, so the click lands on the button as
    // drawn.
    const engine::Vec2 skip =
        OverlayAdService::SkipButtonRect({static_cast<float>(kWidth), static_cast<float>(kHeight)}).center();
    fe.Apply({Kind::MouseDown, 0, skip});
    fe.Apply({Kind::MouseUp, 0, skip});
    // One frame is enough: the engine frame ends the ad, and the picture drawn after it is already
    // the game's.
    FramesAndDraw();
    EXPECT_EQ(results.got, std::vector<ShowResult>{ShowResult::Skipped});
    EXPECT_EQ(PixelAt(2, 2).DistanceTo({230, 230, 51}), 0) << "the game shows again";
}

}  // namespace
