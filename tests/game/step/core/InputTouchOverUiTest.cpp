#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"

namespace {

using core_test::CoreTest;
using core_test::EventJournal;
using Entries = std::vector<std::string>;

class InputTouchOverUiTest : public CoreTest {
protected:
    void SetUp() override {
        scene().Create({.name = "InputTouch"}).AddComponent<game::InputTouch>();
        auto& canvas = scene().Create({.name = "Canvas"});
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::UIInput>();
        auto rect = [&](const char* name, engine::Vec2 at) -> engine::GameObject& {
            auto& go = scene().Create({.name = name, .parent = &canvas.transform(), .localPosition = {at.x, at.y, 0.0f}});
            go.AddComponent<engine::RectTransform>().sizeDelta = {200, 200};
            go.AddComponent<engine::Image>();
            return go;
        };
        button = &rect("Button", {-300, 0}).AddComponent<engine::Button>();
        rect("Panel", {300, 0});
    }
    engine::Button* button = nullptr;
};

// A tap that begins on a UI control belongs to the control, interactable or not: the touch
// input raises nothing for it. A tap on a plain panel, or beside the controls, is still a tap
// of the game.
TEST_F(InputTouchOverUiTest, TapsOnControlsAreNotTapsOfTheGame) {
    const struct {
        const char* name;
        engine::Vec2 at;
        bool interactable;
        Entries raised;
    } cases[] = {
        {"on the button", {240, 960}, true, {}},
        {"on the disabled button", {240, 960}, false, {}},
        {"on the panel", {840, 960}, true, {"OnTouchScreen", "OnTouchRight"}},
        {"beside both", {240, 300}, true, {"OnTouchScreen", "OnTouchLeft"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->interactable = c.interactable;
        EventJournal journal;
        driver.Tap(c.at);
        driver.Frame();
        driver.Frame();
        EXPECT_EQ(journal.entries, c.raised);
    }
}

}  // namespace
