/*
 * Checks that a canvas built for one window size keeps its layout in proportion when the window
 * changes. Each test loads a scene made for 200 x 400, applies sizes to the fit object, and reads
 * back the canvas scale or the box's screen rectangle. The engine's screen size is set before each
 * fit or load, so both work with the same size.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdl/CanvasFit.h"

namespace {

// A canvas (scale 1) with a 40 x 40 element 50 pixels right of the centre, built on 200 x 400.
class CanvasFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(200, 400);
        // The builder runs at each load, so both pointers move to the new objects when a test
        // loads the scene again.
        engine::SceneManager::Current().Register("Fit", [this](engine::Scene& scene) {
            auto& canvas = scene.Create({.name = "Canvas"});
            canvas.AddComponent<engine::RectTransform>();
            canvas_ = &canvas.AddComponent<engine::Canvas>();
            auto& go = scene.Create({.name = "Box", .parent = &canvas.transform(), .localPosition = {50.0f, 0.0f, 0.0f}});
            box_ = &go.AddComponent<engine::RectTransform>();
            box_->sizeDelta = {40.0f, 40.0f};
        });
        engine::SceneManager::Current().LoadSceneNow("Fit");
    }
    void Resize(int w, int h) {
        engine::Screen::SetSize(w, h);
        fit.Apply(w, h);
    }
    engine::Engine engine_;
    platform::sdl::CanvasFit fit;
    engine::Canvas* canvas_ = nullptr;
    engine::RectTransform* box_ = nullptr;
};

TEST_F(CanvasFitTest, UiGrowsAndShrinksWithTheWindowByItsTighterSide) {
    fit.Apply(200, 400);
    EXPECT_FLOAT_EQ(canvas_->scaleFactor, 1.0f);
    struct Case {
        int w, h;
        float scale;
    };
    // The scale is the smaller of width / 200 and height / 400: 400 x 400 gives min(2, 1) = 1, and
    // 100 x 400 gives min(0.5, 1) = 0.5.
    const Case cases[] = {{400, 800, 2.0f}, {400, 400, 1.0f}, {100, 400, 0.5f}, {200, 400, 1.0f}};
    for (const Case& c : cases) {
        Resize(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas_->scaleFactor, c.scale) << c.w << "x" << c.h;
        const engine::Rect r = box_->ScreenRect();
        EXPECT_FLOAT_EQ(r.width, 40.0f * c.scale);
        // At 400 x 800 the offset doubles with the box: 200 + 50 * 2 = 300.
        EXPECT_FLOAT_EQ(r.center().x, c.w * 0.5f + 50.0f * c.scale) << "the layout keeps its place";
    }
}

TEST_F(CanvasFitTest, SceneLoadedAfterAResizeIsBuiltForTheNewSize) {
    fit.Apply(200, 400);
    Resize(400, 800);
    engine::SceneManager::Current().LoadSceneNow("Fit");  // built again, on 400 x 800
    // The new scene takes 400 x 800 as its base, so applying that size gives scale 1, not 2.
    fit.SceneLoaded();
    fit.Apply(400, 800);
    EXPECT_FLOAT_EQ(canvas_->scaleFactor, 1.0f);
}

}  // namespace
