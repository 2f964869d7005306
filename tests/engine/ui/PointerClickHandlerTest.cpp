#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "support/EngineTest.h"

namespace {

using engine::Vec2;

constexpr Vec2 kOnButton{540, 960};
constexpr Vec2 kOffButton{540, 1500};

// Writes what it heard into a shared journal.
class Recorder : public engine::PointerClickHandler {
public:
    std::vector<std::string>* journal = nullptr;
    void OnPointerClick() override { journal->push_back("handler"); }
};

class PointerClickHandlerTest : public EngineTest {
protected:
    void SetUp() override {
        auto& canvas = scene().Create({.name = "Canvas"});
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::UIInput>();
        auto& object = scene().Create({.name = "Button", .parent = &canvas.transform()});
        object.AddComponent<engine::RectTransform>().sizeDelta = {200, 100};
        object.AddComponent<engine::Image>();
        button = &object.AddComponent<engine::Button>();
        button->onClick.AddListener([this] { journal.push_back("click"); });
        recorder = &object.AddComponent<Recorder>();
        recorder->journal = &journal;
    }
    void Gesture(Vec2 down, Vec2 up) {
        driver.TouchDown(0, down);
        driver.Frame();
        driver.TouchMove(0, up);
        driver.Frame();
        driver.TouchUp(0);
        driver.Frame();
    }

    engine::Button* button = nullptr;
    Recorder* recorder = nullptr;
    std::vector<std::string> journal;
};

// A completed touch reaches the object's click handlers after the button's own click, also
// when the button (or a group above it) refuses the click; a touch that ends elsewhere, or a
// disabled handler, hears nothing.
TEST_F(PointerClickHandlerTest, HandlersHearEveryCompletedTouchOnTheirSelectable) {
    struct Case {
        const char* name;
        bool interactable;
        bool groupInteractable;
        bool handlerEnabled;
        Vec2 up;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"interactable", true, true, true, kOnButton, {"click", "handler"}},
        {"not interactable", false, true, true, kOnButton, {"handler"}},
        {"group not interactable", true, false, true, kOnButton, {"handler"}},
        {"ends elsewhere", true, true, true, kOffButton, {}},
        {"handler disabled", true, true, false, kOnButton, {"click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        button->interactable = c.interactable;
        auto* group = button->GetComponent<engine::CanvasGroup>();
        if (group == nullptr) group = &button->gameObject().AddComponent<engine::CanvasGroup>();
        group->interactable = c.groupInteractable;
        recorder->SetEnabled(c.handlerEnabled);
        Gesture(kOnButton, c.up);
        EXPECT_EQ(journal, c.heard);
    }
}

// A script's press (no touch) runs the button's click and then its handlers, as a tap does.
TEST_F(PointerClickHandlerTest, AScriptPressReachesTheHandlersToo) {
    button->interactable = false;
    button->OnPointerClick();
    EXPECT_EQ(journal, (std::vector<std::string>{"click", "handler"}));
}

}  // namespace
