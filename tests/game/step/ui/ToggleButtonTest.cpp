#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIInput.h"
#include "game/step/ui/ToggleButton.h"
#include "support/EngineTest.h"

namespace {

constexpr engine::Color kNormal{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kPressed{0.4f, 0.4f, 0.4f, 1.0f};
constexpr engine::Color kUnset{0.0f, 1.0f, 0.0f, 1.0f};

// A tap on the toggle flips it (its listeners hear the change), then the image shows the new
// state: pressed colour on, normal colour off. A tap the toggle refuses (not interactable)
// keeps the state and still sets the colour from it.
class ToggleButtonTest : public EngineTest {};

TEST_F(ToggleButtonTest, TheImageShowsTheStateAfterEveryTap) {
    struct Case {
        bool startOn;
        bool interactable;
        bool endOn;
        engine::Color color;
        int changes;
    };
    for (const Case& c : {Case{false, true, true, kPressed, 1}, Case{true, true, false, kNormal, 1},
                          Case{true, false, true, kPressed, 0}, Case{false, false, false, kNormal, 0}}) {
        SCOPED_TRACE(::testing::Message() << "on " << c.startOn << ", interactable " << c.interactable);
        auto& canvas = scene().Create({.name = "Canvas"});
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::UIInput>();
        auto& object = scene().Create({.name = "ToggleSound", .parent = &canvas.transform()});
        object.AddComponent<engine::RectTransform>().sizeDelta = {200, 200};
        auto& image = object.AddComponent<engine::Image>();
        auto& toggle = object.AddComponent<engine::Toggle>();
        toggle.SetIsOnWithoutNotify(c.startOn);
        toggle.interactable = c.interactable;
        int changes = 0;
        toggle.onValueChanged.AddListener([&](bool) { ++changes; });
        auto& look = object.AddComponent<game::ToggleButton>();
        look.normalColor = kNormal;
        look.pressedColor = kPressed;
        look.image = &image;
        driver.Frame();
        image.color = kUnset;
        driver.Tap({540, 960});
        driver.Frames(2);
        EXPECT_EQ(toggle.isOn(), c.endOn);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(image.color, c.color);
        engine::SceneManager::Current().UnloadAll();
    }
}

}  // namespace
