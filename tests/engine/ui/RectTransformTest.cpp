#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

namespace {

// Canvas > Panel > Label > Icon on the default 1080x1920 screen. The canvas object is moved
// and scaled on purpose: its own transform must not count.
class RectTransformTest : public EngineTest {
protected:
    void SetUp() override {
        auto& canvasObject =
            scene().Create({.name = "Canvas", .localPosition = {7, 7, 0}, .localScale = {3, 3, 1}});
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        panel = &Make("Panel", canvasObject.transform(), {100, -200}, {2, 2}, {400, 300});
        label = &Make("Label", panel->transform(), {50, 25}, {1, 0.5f}, {100, 40});
        icon = &Make("Icon", label->transform(), {-10, 20}, {-1, 1}, {30, 30});
    }
    RectTransform& Make(const char* name, engine::Transform& parent, Vec2 at, Vec2 scale, Vec2 size) {
        auto& go = scene().Create({.name = name, .parent = &parent, .localScale = {scale.x, scale.y, 1}});
        auto& rt = go.AddComponent<RectTransform>();
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(at);
        return rt;
    }
    engine::Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* label = nullptr;
    RectTransform* icon = nullptr;
};

TEST_F(RectTransformTest, AnchoredPositionIsTheLocalXYBothWays) {
    EXPECT_EQ(panel->transform().GetLocalPosition(), (engine::Vec3{100, -200, 0}));
    panel->transform().SetLocalPosition({-30, 40, 5});
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{-30, 40}));
    panel->SetAnchoredPosition({1, 2});
    EXPECT_EQ(panel->transform().GetLocalPosition(), (engine::Vec3{1, 2, 5})) << "z is kept";
}

TEST_F(RectTransformTest, ScreenRectAccumulatesPositionsAndScalesThroughParents) {
    // Centre (540, 960) is the canvas origin.
    //   Panel: centre (640, 760), size 400x300 at scale 2.
    //   Label: centre 2*(50,25) + (100,-200) = (200,-150) -> (740, 810); size 100*2 x 40*1.
    //   Icon:  centre 2*((1*-10, 0.5*20) + (50,25)) + (100,-200) = (180,-130) -> (720, 830);
    //          size |-1*1*2|*30 x 1*0.5*2*30.
    const struct {
        const RectTransform* rect;
        Rect expected;
    } cases[] = {
        {panel, {240, 460, 800, 600}},
        {label, {640, 790, 200, 40}},
        {icon, {690, 815, 60, 30}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.rect->ScreenRect(), c.expected) << c.rect->gameObject().name();
    EXPECT_EQ(canvas->gameObject().AddComponent<RectTransform>().ScreenRect(), (Rect{0, 0, 1080, 1920}));

    panel->SetAnchoredPosition({0, 0});  // children follow their parent
    EXPECT_EQ(label->ScreenRect().center(), (Vec2{640, 1010}));
}

TEST_F(RectTransformTest, CanvasScaleFactorMapsCanvasUnitsToPixels) {
    driver.SetScreenSize(540, 960);
    canvas->scaleFactor = 0.5f;  // a layout made for 1080x1920 on a half-size screen
    EXPECT_EQ(canvas->size(), (Vec2{1080, 1920}));
    EXPECT_EQ(panel->ScreenRect(), (Rect{120, 230, 400, 300}));
}

}  // namespace

namespace {

TEST_F(RectTransformTest, PivotPlacesThatPointOfTheRectangleAtTheAnchoredPosition) {
    // A curtain half: 540 wide, pivot on its right edge, anchored at the screen centre, covers
    // the left half of a 1080-wide screen; moved to -540 it lies just off screen.
    auto& go = scene().Create({.name = "Left", .parent = &canvas->transform()});
    auto& left = go.AddComponent<RectTransform>();
    left.sizeDelta = {540, 1920};
    left.pivot = {1.0f, 0.5f};
    EXPECT_EQ(left.ScreenRect(), (Rect{0, 0, 540, 1920}));
    left.SetAnchoredPosition({-540, 0});
    EXPECT_EQ(left.ScreenRect(), (Rect{-540, 0, 540, 1920}));
}

}  // namespace

namespace {

// Anchors apart measure the element from a box on its parent's rectangle: a half-width strip
// hinged on the middle, a corner badge, and a stretched child under a scaled parent.
TEST_F(EngineTest, AnchorsPlaceAndSizeFromTheParentsRectangle) {
    driver.SetScreenSize(400, 200);
    auto& root = scene().Create({.name = "Canvas"});
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().scaleFactor = 2.0f;
    auto make = [&](const char* name, engine::Transform& parent) -> engine::RectTransform& {
        return scene().Create({.name = name, .parent = &parent}).AddComponent<engine::RectTransform>();
    };
    auto& left = make("Left", root.transform());
    left.anchorMin = {0.0f, 0.0f};
    left.anchorMax = {0.5f, 1.0f};
    left.sizeDelta = {0.0f, 0.0f};
    left.pivot = {1.0f, 0.5f};
    EXPECT_EQ(left.ScreenRect(), (engine::Rect{0.0f, 0.0f, 200.0f, 200.0f}));
    left.SetAnchoredPosition({-50.0f, 0.0f});  // canvas units: 100 pixels to the left
    EXPECT_EQ(left.ScreenRect(), (engine::Rect{-100.0f, 0.0f, 200.0f, 200.0f}));

    auto& badge = make("Badge", root.transform());
    badge.anchorMin = badge.anchorMax = {1.0f, 1.0f};
    badge.pivot = {1.0f, 1.0f};
    badge.sizeDelta = {10.0f, 5.0f};
    EXPECT_EQ(badge.ScreenRect(), (engine::Rect{380.0f, 190.0f, 20.0f, 10.0f}));

    auto& scaled = scene().Create({.name = "Scaled", .parent = &root.transform(), .localScale = {0.5f, 0.5f, 1.0f}});
    scaled.AddComponent<engine::RectTransform>().sizeDelta = {100.0f, 50.0f};  // 100 x 50 pixels
    auto& fill = make("Fill", scaled.transform());
    fill.StretchToParent();
    EXPECT_EQ(fill.ScreenRect(), (engine::Rect{150.0f, 75.0f, 100.0f, 50.0f}));
}

}  // namespace
