/*
 * Plays fake touches on a small canvas with two buttons and checks which clicks, hit results and
 * tints come out. The fixture builds the scene and counts clicks through listeners. Each
 * parameterised case first alters that scene with its prepare function, then plays a path of
 * points as one finger's gesture and compares both counters. The other tests drive the fingers by
 * hand or ask UIInput directly what lies at a point. A frame has to run after a touch change
 * before the counters are read.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "support/EngineTest.h"

using engine::Button;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::UIInput;
using engine::Vec2;

namespace {

// On the 1080x1920 screen: button A centred at (340, 960), B at (740, 960), both 200x100.
// A sits inside a plain "Group" object so a CanvasGroup can be put above it.
constexpr Vec2 kOnA{340, 960};
// A spans x 240 to 440 and y 910 to 1010, so this point is 5 pixels inside its corner on both
// axes.
constexpr Vec2 kOnAEdge{435, 1005};
constexpr Vec2 kOnB{740, 960};
// Both buttons end at y 1010, so this point hits nothing unless a test puts something large over
// it.
constexpr Vec2 kOnNothing{540, 1500};

class UIFixture : public EngineTest {
public:  // the click cases below prepare the scene through these
    // Button offsets count from the canvas centre (540, 960): -200 puts A at x 340 and +200 puts B
    // at 740. The group adds no offset of its own, so A's position still counts from that centre.
    void SetUp() override {
        canvasObject = &scene().Create({.name = "Canvas"});
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<UIInput>();
        group = &scene().Create({.name = "Group", .parent = &canvasObject->transform()});
        a = &MakeButton("A", group->transform(), {-200, 0});
        b = &MakeButton("B", canvasObject->transform(), {200, 0});
        a->onClick.AddListener([this] { ++clicksA; });
        b->onClick.AddListener([this] { ++clicksB; });
    }

    GameObject& MakeRect(const char* name, Transform& parent, Vec2 at, Vec2 size) {
        auto& go = scene().Create({.name = name, .parent = &parent, .localPosition = {at.x, at.y, 0}});
        go.AddComponent<RectTransform>().sizeDelta = size;
        return go;
    }
    // The image gives the button an area that touches can hit.
    Button& MakeButton(const char* name, Transform& parent, Vec2 at) {
        auto& go = MakeRect(name, parent, at, {200, 100});
        go.AddComponent<engine::Image>();
        return go.AddComponent<Button>();
    }
    // A full-screen image drawn over everything made before it.
    engine::Image& Cover() {
        // Parented to the canvas rather than the group, and made after both buttons, so it lies
        // over A and B alike.
        return MakeRect("Cover", canvasObject->transform(), {0, 0}, {1080, 1920})
            .AddComponent<engine::Image>();
    }

    // Finger 0 goes down at path[0], moves through the rest (one frame each), then lifts.
    void Gesture(const std::vector<Vec2>& path) {
        // The path must hold at least one point. With exactly one the loop below does nothing,
        // which makes the gesture a tap.
        driver.TouchDown(0, path[0]);
        driver.Frame();
        EXPECT_EQ(engine::Input::touchCount(), 1) << "the UI leaves the raw touch in place";
        for (std::size_t i = 1; i < path.size(); ++i) {
            driver.TouchMove(0, path[i]);
            driver.Frame();
        }
        driver.TouchUp(0);
        driver.Frame();
        // One more frame after the lift, so a click wrongly repeated would show in the counters.
        driver.Frame();
    }

    // The scene owns these objects; the fixture only points at them. Once a test destroys A's
    // object, a must not be used again.
    GameObject* canvasObject = nullptr;
    GameObject* group = nullptr;
    Button* a = nullptr;
    Button* b = nullptr;
    int clicksA = 0;
    int clicksB = 0;
};

// The two counts are the totals expected after the whole gesture. The prepare step is a plain
// function pointer, so it can reach the scene only through the fixture it is given.
struct ClickCase {
    const char* name;
    void (*prepare)(UIFixture&);
    std::vector<Vec2> path;
    int clicksA;
    int clicksB;
};

// What a click case changes in the fixture's scene before the gesture.
void AsBuilt(UIFixture&) {}
void AOwnFlagOff(UIFixture& f) {
    f.a->interactable = false;
}
// A's own flag stays on, so only the group on its parent can refuse the click.
void GroupAboveANotInteractable(UIFixture& f) {
    f.group->AddComponent<engine::CanvasGroup>().interactable = false;
}
void AInactive(UIFixture& f) {
    f.a->gameObject().SetActive(false);
}
void ADisabled(UIFixture& f) {
    f.a->SetEnabled(false);
}
void PanelOnTop(UIFixture& f) {
    f.Cover();
}
void PanelNotATarget(UIFixture& f) {
    f.Cover().raycastTarget = false;
}
void PanelInGroupLettingTouchesThrough(UIFixture& f) {
    f.Cover().gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
}
// The label is a child of A and covers the tapped point, so the click has to get from the text to
// the button above it in the hierarchy.
void LabelOnA(UIFixture& f) {
    f.MakeRect("Label", f.a->transform(), {0, 0}, {150, 60}).AddComponent<engine::Text>().text = "Play";
}
// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class UIClickTest : public UIFixture, public ::testing::WithParamInterface<ClickCase> {};

// A tap's case also checks the button's look (full colour or its disabled tint): it says what
// the tap does, whatever keeps the tap from it (its flag, a group, a panel drawn over it).
TEST_P(UIClickTest, ClicksOnlyWhenATouchGoesDownAndUpOnOneInteractableButton) {
    const ClickCase& c = GetParam();
    c.prepare(*this);
    // Worked out after prepare and before the gesture. Drags, edge taps and an inactive or
    // disabled A are left out, because the look is compared only with a plain tap on a button that
    // is shown.
    const bool tapOnDrawnA = c.path.size() == 1 && c.path[0] == kOnA && a->isActiveAndEnabled();
    const bool looksPressable = a->IsPressable();
    EXPECT_EQ(a->CurrentTint(), looksPressable ? a->normalColor : a->disabledColor);
    Gesture(c.path);
    EXPECT_EQ(clicksA, c.clicksA);
    EXPECT_EQ(clicksB, c.clicksB);
    if (tapOnDrawnA) {
        EXPECT_EQ(looksPressable, clicksA == 1) << "the look promises what the tap does";
    }
}

// The last argument turns each case's name into the test's name, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Gestures, UIClickTest,
    ::testing::Values(ClickCase{"TapOnA", AsBuilt, {kOnA}, 1, 0},
                      ClickCase{"TapOnAInsideTheEdge", AsBuilt, {kOnAEdge}, 1, 0},
                      ClickCase{"DragWithinA", AsBuilt, {kOnA, kOnAEdge}, 1, 0},
                      ClickCase{"DownOnAUpOnB", AsBuilt, {kOnA, kOnB}, 0, 0},
                      ClickCase{"DownOnAUpOnNothing", AsBuilt, {kOnA, kOnNothing}, 0, 0},
                      ClickCase{"LeaveAAndComeBack", AsBuilt, {kOnA, kOnNothing, kOnA}, 1, 0},
                      ClickCase{"DownOnNothingUpOnA", AsBuilt, {kOnNothing, kOnA}, 0, 0},
                      ClickCase{"TapOnNothing", AsBuilt, {kOnNothing}, 0, 0},
                      ClickCase{"OwnFlagOff", AOwnFlagOff, {kOnA}, 0, 0},
                      ClickCase{"GroupAboveNotInteractable", GroupAboveANotInteractable, {kOnA}, 0, 0},
                      ClickCase{"ButtonInactive", AInactive, {kOnA}, 0, 0},
                      ClickCase{"ButtonDisabled", ADisabled, {kOnA}, 0, 0},
                      ClickCase{"PanelOnTopShields", PanelOnTop, {kOnA}, 0, 0},
                      ClickCase{"PanelNotARaycastTarget", PanelNotATarget, {kOnA}, 1, 0},
                      ClickCase{"PanelGroupLetsThrough", PanelInGroupLettingTouchesThrough, {kOnA}, 1, 0},
                      ClickCase{"LabelOnButtonPassesItOn", LabelOnA, {kOnA}, 1, 0}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

class UIInputTest : public UIFixture {};

TEST_F(UIInputTest, FingersClickIndependentlyAndTheHeadlessTapClicksOnce) {
    driver.TouchDown(0, kOnA);
    driver.TouchDown(1, kOnB);
    driver.Frame();
    // Finger 1 lifts first, so B's click must arrive while A is still held.
    driver.TouchUp(1);
    driver.Frame();
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(clicksA, 0) << "finger 0 is still down";
    driver.TouchUp(0);
    driver.Frames(3);
    EXPECT_EQ(clicksA, 1);

    driver.Tap(kOnB);
    driver.Frames(3);
    // The count goes from 1 to 2, so the tap's down and up make exactly one click.
    EXPECT_EQ(clicksB, 2);
}

TEST_F(UIInputTest, AButtonDestroyedWhileHeldIsNotClicked) {
    driver.TouchDown(0, kOnA);
    driver.Frame();
    scene().Destroy(a->gameObject());
    // This frame runs with the finger still down and its button gone, before the lift arrives.
    driver.Frame();
    driver.TouchUp(0);
    driver.Frames(2);
    EXPECT_EQ(clicksA, 0);
}

TEST_F(UIInputTest, ObjectAtPicksTheTopmostTargetAndFindsNamedObjectsByTheirCentre) {
    // The centre of a named object's screen rectangle, the way the headless runner aims a tap.
    const Vec2 centreOfB = scene().Find("B")->GetComponent<RectTransform>()->ScreenRect().center();
    EXPECT_EQ(centreOfB, kOnB);
    EXPECT_EQ(UIInput::ObjectAt(centreOfB), &b->gameObject());
    EXPECT_EQ(UIInput::SelectableAt(centreOfB), b);
    EXPECT_EQ(UIInput::ObjectAt(kOnNothing), nullptr);

    // A later sibling draws on top.
    GameObject& over = MakeRect("Over", canvasObject->transform(), {200, 0}, {50, 50});
    over.AddComponent<engine::Image>();
    EXPECT_EQ(UIInput::ObjectAt(kOnB), &over);
    // Unlike the label inside A, this image is B's sibling, so no button is found above it.
    EXPECT_EQ(UIInput::SelectableAt(kOnB), nullptr) << "a plain image takes the touch from the button behind";

    // A canvas with a higher sorting order lies on top even though it comes first.
    auto& popupCanvas = scene().Create({.name = "Popup"});
    auto& popup = popupCanvas.AddComponent<engine::Canvas>();
    popup.sortingOrder = 1;
    // First among the siblings, the popup would lie underneath by hierarchy order alone; only its
    // sorting order can lift it.
    popupCanvas.transform().SetSiblingIndex(0);
    GameObject& dialog = MakeRect("Dialog", popupCanvas.transform(), {-200, 0}, {300, 300});
    dialog.AddComponent<engine::Image>();
    EXPECT_EQ(UIInput::ObjectAt(kOnA), &dialog);
    popup.sortingOrder = -1;
    EXPECT_EQ(UIInput::ObjectAt(kOnA), &a->gameObject());
    // Back to the order that put the dialog on top, so only the disabled canvas can explain the
    // next result.
    popup.sortingOrder = 1;
    popup.SetEnabled(false);
    EXPECT_EQ(UIInput::ObjectAt(kOnA), &a->gameObject()) << "a disabled canvas is not there";

    // Targets count only below a canvas.
    GameObject& loose =
        MakeRect("Loose", scene().Create({.name = "World"}).transform(), {0, 0}, {1080, 1920});
    loose.AddComponent<engine::Image>();
    EXPECT_EQ(UIInput::ObjectAt(kOnNothing), nullptr);
}

}  // namespace
