// Counts heap allocations while the front end draws (skipped under AddressSanitizer).
#include "tests/support/CountedAllocations.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "app/session/ContentScenes.h"
#include "app/session/ContentAssets.h"
#include "app/session/ReplayRecorder.h"
#include "engine/ads/VideoAds.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/platform/OffscreenFixture.h"

namespace {

// Each test builds its scene with Start and then compares AllocationsOfDraws with zero. The
// counter is read right before and right after each DrawFrame, so what the engine allocates while
// advancing a frame stays out of the sum.
class DrawAllocations : public OffscreenFixture {
protected:
    // A skip raised in SetUp keeps the test body from running, so the zero that AllocationsOfDraws
    // returns in an uncounted build never passes as a result.
    void SetUp() override {
#if defined(STEPFALL_ALLOCATIONS_UNCOUNTED)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
#endif
    }
    // Heap allocations of `frames` draws in steady state (engine frames in between not counted).
    long long AllocationsOfDraws(int frames) {
#if defined(STEPFALL_ALLOCATIONS_UNCOUNTED)
        (void)frames;
        return 0;
#else
        FramesAndDraw(30);  // textures made, lists grown
        long long total = 0;
        for (int i = 0; i < frames; ++i) {
            engine().Frame(1.0f / 40.0f);
            const long long before = AllocationCount();
            frontEnd().DrawFrame();
            total += AllocationCount() - before;
        }
        return total;
#endif
    }
};

TEST_F(DrawAllocations, SteadyDrawingOfSpritesImagesAndTextAllocatesNothing) {
    // Registered before Start because the scene builder looks the sprite up by this name.
    engine::SpriteLibrary::Register({"box", {0.5f, 0.5f}});
    art.colours = {{"box", {1.0f, 0.5f, 0.0f, 1.0f}}};
    Start([](engine::Scene& scene) {
        scene.Create({.name = "Main Camera", .tag = "MainCamera"}).AddComponent<engine::Camera>();
        for (int i = 0; i < 200; ++i) {
            auto& go = scene.Create({.name = "Box", .localPosition = {-3.0f + 0.03f * i, -4.0f + 0.04f * i, 0.0f}});
            auto& r = go.AddComponent<engine::SpriteRenderer>();
            r.sprite = engine::SpriteLibrary::Find("box");
            // Orders cycle through 0 to 6, so boxes made one after another differ in order and
            // creation order is not drawing order.
            r.sortingOrder = i % 7;
            // Every third box is turned, by 45 degrees at i = 3 and 90 at i = 6, so turned and
            // unturned sprites are mixed.
            if (i % 3 == 0) go.transform().SetLocalEulerZ(15.0f * i);
        }
        auto& canvas = scene.Create({.name = "Canvas"});
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        for (int i = 0; i < 20; ++i) {
            auto& go = scene.Create({.name = "Label", .parent = &canvas.transform(), .localPosition = {0.0f, -180.0f + 18.0f * i, 0.0f}});
            go.AddComponent<engine::RectTransform>().sizeDelta = {150.0f, 16.0f};
            // Odd rows become images and even rows text, ten of each. The label strings are built
            // here, once, outside the counted draws.
            if (i % 2) go.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.3f};
            else go.AddComponent<engine::Text>().text = "label " + std::to_string(i);
        }
    });
    EXPECT_EQ(AllocationsOfDraws(120), 0);
}

TEST_F(DrawAllocations, SteadyDrawingOfTheAdOverlayAllocatesNothing) {
    // A countdown far longer than the frames drawn, so the seconds label stays "100" (99.75 to 99.25 s left).
    Start([](engine::Scene& scene) {
        scene.Create({.name = "Main Camera", .tag = "MainCamera"}).AddComponent<engine::Camera>();
    }, kWidth, kHeight, {.duration = 100.5f});
    // Shown before the warm-up draws, so what the overlay allocates on first being drawn is not
    // counted.
    engine::VideoAds::Current().Show("video", nullptr);
    // Without this check a missing overlay would also give zero allocations, and the test would
    // prove nothing.
    ASSERT_TRUE(frontEnd().ads().isShowing());
    EXPECT_EQ(AllocationsOfDraws(20), 0);
}

#if !defined(STEPFALL_ALLOCATIONS_UNCOUNTED)
// Heap allocations of 80 steady draws of the "Game" scene once the curtain opens, drawn always
// or (as the window does) only when a frame changed; `drawn` receives how many were drawn.
long long AllocationsOfGameDraws(bool ifChanged, long& drawn) {
    session::RegisterContentScenes();
    platform::sdl::FrontEndDef def;
    def.offscreen = true;
    def.core.ads.enabled = false;
    // Declared before the front end so that it is destroyed after it.
    engine::Engine engine;
    platform::sdl::FrontEnd fe(def, session::ContentArt(), session::ContentSynth());
    // EXPECT rather than ASSERT, since gtest's fatal assertions return without a value and this
    // function returns a count.
    EXPECT_TRUE(fe.ok()) << fe.error();
    EXPECT_TRUE(engine::SceneManager::Current().LoadSceneNow("Game"));
    const auto draw = [&] {
        if (ifChanged)
            fe.DrawIfChanged();
        else
            fe.DrawFrame();
    };
    for (int i = 0; i < 100; ++i) {  // the curtain opens
        engine.Frame(1.0f / 40.0f);
        draw();
    }
    long long total = 0;
    // Read after the warm-up, so frames drawn while the curtain opens are left out of `drawn`.
    const long drawnBefore = fe.framesDrawn();
    for (int i = 0; i < 80; ++i) {
        engine.Frame(1.0f / 40.0f);
        const long long before = AllocationCount();
        draw();
        total += AllocationCount() - before;
    }
    drawn = ifChanged ? fe.framesDrawn() - drawnBefore : 80;
    return total;
}
#endif

TEST(DrawAllocationsOfTheGame, SteadyDrawingOfTheGameSceneAllocatesNothing) {
#if defined(STEPFALL_ALLOCATIONS_UNCOUNTED)
    GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
#else
    // Each pass makes its own engine and front end, so the second mode gets no warmed-up state
    // from the first front end.
    for (const bool ifChanged : {false, true}) {
        SCOPED_TRACE(ifChanged ? "DrawIfChanged" : "DrawFrame");
        long drawn = 0;
        EXPECT_EQ(AllocationsOfGameDraws(ifChanged, drawn), 0);
        // DrawIfChanged may draw nothing in a still scene, and zero allocations would then be an
        // empty result.
        EXPECT_GT(drawn, 0) << "frames were drawn while counted";
    }
#endif
}

}  // namespace
