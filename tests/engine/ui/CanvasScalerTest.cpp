#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "support/EngineTest.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

namespace {

// A canvas laid out at 200 x 400 canvas units: a 40 x 40 button 50 units right of the centre,
// and a backdrop stretched over the whole canvas.
class CanvasScalerTest : public EngineTest {
protected:
    void SetUp() override {
        driver.SetScreenSize(200, 400);
        auto& root = scene().Create({.name = "Canvas"});
        root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::UIInput>();
        root.AddComponent<engine::CanvasScaler>().referenceResolution = {200.0f, 400.0f};
        auto& back = scene().Create({.name = "Backdrop", .parent = &root.transform()});
        backdrop = &back.AddComponent<RectTransform>();
        backdrop->StretchToParent();
        auto& go = scene().Create({.name = "Box", .parent = &back.transform(), .localPosition = {50.0f, 0.0f, 0.0f}});
        box = &go.AddComponent<RectTransform>();
        box->sizeDelta = {40.0f, 40.0f};
        go.AddComponent<engine::Image>();
        go.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
    }
    engine::Canvas* canvas = nullptr;
    RectTransform* backdrop = nullptr;
    RectTransform* box = nullptr;
    int clicks = 0;
};

// The scale matches the screen's width on taller screens and its height on wider ones, so the
// reference rectangle always fits; the layout keeps its place and aspect; stretched elements
// reach the real screen edges; and the change is there in the very next frame.
TEST_F(CanvasScalerTest, FollowsEveryScreenSizeByItsTighterSide) {
    driver.Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 1.0f);
    struct Case {
        int w, h;
        float scale;
    };
    const Case cases[] = {{400, 800, 2.0f}, {400, 400, 1.0f}, {100, 400, 0.5f}, {100, 900, 0.5f},
                          {1000, 400, 1.0f}, {200, 400, 1.0f}};
    for (const Case& c : cases) {
        driver.SetScreenSize(c.w, c.h);
        driver.Frame();
        EXPECT_FLOAT_EQ(canvas->scaleFactor, c.scale) << c.w << "x" << c.h;
        const Rect r = box->ScreenRect();
        EXPECT_FLOAT_EQ(r.width, 40.0f * c.scale);
        EXPECT_FLOAT_EQ(r.height, r.width) << "keeps its aspect";
        EXPECT_FLOAT_EQ(r.center().x, c.w * 0.5f + 50.0f * c.scale) << "the layout keeps its place";
        EXPECT_EQ(backdrop->ScreenRect(), (Rect{0.0f, 0.0f, float(c.w), float(c.h)})) << "the backdrop fills the screen";
        EXPECT_FLOAT_EQ(backdrop->CanvasSize().x, c.w / c.scale);
    }
}

// Without a frame in between (a window redrawn while paused), FollowScreen applies at once.
TEST_F(CanvasScalerTest, FollowScreenAppliesWithoutAFrame) {
    driver.SetScreenSize(800, 1600);
    engine::CanvasScaler::FollowScreen();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 4.0f);
}

// Touches land on the scaled rectangles: a tap where the button is drawn after a resize
// presses it, a tap where it stood before does not.
TEST_F(CanvasScalerTest, TouchesHitTheScaledRectangles) {
    driver.Frame();
    driver.SetScreenSize(400, 800);
    driver.Frames(2);
    driver.Tap({150.0f, 200.0f});  // the button's old place: now empty
    driver.Frames(2);
    EXPECT_EQ(clicks, 0);
    driver.Tap({300.0f, 400.0f});  // its place on 400 x 800: centre + 50 x 2
    driver.Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST(CanvasScalerFactor, DegenerateSizesKeepOne) {
    EXPECT_FLOAT_EQ(engine::CanvasScaler::FactorFor({1080.0f, 1920.0f}, 540, 960), 0.5f);
    EXPECT_FLOAT_EQ(engine::CanvasScaler::FactorFor({1080.0f, 1920.0f}, 1920, 1080), 0.5625f);
    EXPECT_FLOAT_EQ(engine::CanvasScaler::FactorFor({0.0f, 1920.0f}, 540, 960), 1.0f);
    EXPECT_FLOAT_EQ(engine::CanvasScaler::FactorFor({1080.0f, 1920.0f}, 0, 960), 1.0f);
}

}  // namespace
