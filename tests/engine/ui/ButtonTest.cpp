/*
 * Tests the listener lists behind buttons and toggles: call order, the ways to remove a listener,
 * changes made during a click, and what happens to targets when an object is cloned. Most tests
 * call Press directly, which goes straight to the listeners. The toggle test instead builds a
 * small canvas and sends taps through the input driver, so it also covers the interactable flag.
 * Results are collected in the fixture's `calls` list or in Counter components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIInput.h"
#include "support/EngineTest.h"

using engine::Button;
using engine::Component;
using engine::GameObject;
using engine::Toggle;

namespace {

// A listener target that lives in the scene, so clones can be aimed at it.
class Counter : public Component {
public:
    int clicks = 0;
    // Keeps each reported state in order, so a missing, repeated or wrong notification shows up in
    // the comparison.
    std::vector<bool> changes;
    void OnClick() { ++clicks; }
    void OnChanged(bool on) { changes.push_back(on); }
};

class ButtonTest : public EngineTest {
protected:
    // Log filled by the lambda listeners; the fixture is created anew for each test, so it starts
    // empty.
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, PressRunsListenersInOrderEvenWhenNotInteractable) {
    auto& button = scene().Create().AddComponent<Button>();
    // Press ignores this flag, so code can trigger a button that is switched off.
    button.interactable = false;
    button.onClick.AddListener([this] { calls.push_back("first"); });
    button.onClick.AddListener([this] { calls.push_back("second"); });
    button.Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ButtonTest, ListenersAreRemovedByIdByTargetAndMemberOrAllAtOnce) {
    auto& go = scene().Create();
    auto& button = go.AddComponent<Button>();
    auto& counter = go.AddComponent<Counter>();
    // Both counters sit on the same object, so removal has to match the component itself and not
    // merely its type, member or owner.
    auto& other = go.AddComponent<Counter>();
    const engine::ListenerId first = button.onClick.AddListener([this] { calls.push_back("first"); });
    button.onClick.AddListener([this] { calls.push_back("second"); });
    button.onClick.AddListener(&counter, &Counter::OnClick);
    button.onClick.AddListener(&other, &Counter::OnClick);
    EXPECT_EQ(button.onClick.listenerCount(), 4);

    button.onClick.RemoveListener(first);
    button.onClick.RemoveListener(first);  // a second removal of the same id does nothing
    button.onClick.RemoveListener(&counter, &Counter::OnClick);
    button.Press();
    // Of the four listeners, the first went by id and one counter by its pair, which leaves one
    // lambda and the other counter.
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_EQ(other.clicks, 1) << "only the pair with the same target is removed";

    button.onClick.RemoveAllListeners();
    button.Press();
    EXPECT_EQ(button.onClick.listenerCount(), 0);
    EXPECT_EQ(other.clicks, 1);
}

TEST_F(ButtonTest, AClickWorksOnTheListAsItStoodWhenItBegan) {
    auto& button = scene().Create().AddComponent<Button>();
    engine::ListenerId second;
    // Captures `second` by reference because the id is only assigned after this listener has been
    // added. It is read when the button is pressed.
    button.onClick.AddListener([&] {
        calls.push_back("first");
        button.onClick.RemoveListener(second);
        button.onClick.AddListener([this] { calls.push_back("added"); });
    });
    second = button.onClick.AddListener([this] { calls.push_back("second"); });
    button.Press();
    // The click under way still calls the listener just removed and leaves out the one just added;
    // both changes count from the next click.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // Also clears the listener added during the click, which would otherwise log "added" on the
    // next press.
    button.onClick.RemoveAllListeners();
    button.Press();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonTest, ACloneAimsMemberListenersAtTheClonedTargets) {
    auto& outside = scene().Create({.name = "Outside"}).AddComponent<Counter>();
    auto& root = scene().Create({.name = "Root"});
    auto& inside = root.AddComponent<Counter>();
    auto& button = scene().Create({.name = "Button", .parent = &root.transform()}).AddComponent<Button>();
    // This target is part of the hierarchy being cloned, while the next one lies outside it. The
    // two cover both outcomes of retargeting.
    button.onClick.AddListener(&inside, &Counter::OnClick);
    button.onClick.AddListener(&outside, &Counter::OnClick);

    GameObject& copy = scene().Instantiate(root);
    // The button is a child of the root, so its copy is found under the cloned root.
    auto* copiedButton = copy.transform().GetChild(0)->gameObject().GetComponent<Button>();
    ASSERT_NE(copiedButton, nullptr);
    copiedButton->Press();
    EXPECT_EQ(copy.GetComponent<Counter>()->clicks, 1);
    EXPECT_EQ(inside.clicks, 0);
    EXPECT_EQ(outside.clicks, 1) << "a target outside the clone stays the same";

    // Removal by pair must recognise the new target, which shows that the stored pair itself was
    // changed and not only the call it makes.
    copiedButton->onClick.RemoveListener(copy.GetComponent<Counter>(), &Counter::OnClick);
    copiedButton->Press();
    EXPECT_EQ(copy.GetComponent<Counter>()->clicks, 1);
    button.Press();
    EXPECT_EQ(inside.clicks, 1) << "the original keeps its own listeners";
}

TEST_F(ButtonTest, ATapFlipsAnInteractableToggleAndChangesNotify) {
    auto& canvas = scene().Create({.name = "Canvas"});
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::UIInput>();
    // The toggle sits under the canvas with a size and an image of its own, so the taps below
    // reach it through UI input and no test code flips it directly.
    auto& go = scene().Create({.name = "Sound", .parent = &canvas.transform()});
    go.AddComponent<engine::RectTransform>().sizeDelta = {200, 100};
    go.AddComponent<engine::Image>();
    auto& toggle = go.AddComponent<Toggle>();
    auto& counter = go.AddComponent<Counter>();
    toggle.onValueChanged.AddListener(&counter, &Counter::OnChanged);

    const engine::Vec2 centre{540, 960};
    driver.Tap(centre);
    // The toggle is read only after these frames have run, since a tap is handled by the frame
    // loop.
    driver.Frames(2);
    EXPECT_TRUE(toggle.isOn());
    driver.Tap(centre);
    driver.Frames(2);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(counter.changes, (std::vector<bool>{true, false}));

    toggle.SetIsOn(false);  // no change, no call
    // Changes the state but adds nothing to the log, so the size stays at two. It also leaves the
    // toggle on, which gives the blocked tap below something to fail to change.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(counter.changes.size(), 2u);

    toggle.interactable = false;
    driver.Tap(centre);
    driver.Frames(2);
    EXPECT_TRUE(toggle.isOn()) << "a non-interactable toggle ignores taps";
    // The flag stops taps only. Setting the state from code still works and still notifies, which
    // adds the third entry.
    toggle.SetIsOn(false);
    EXPECT_EQ(counter.changes, (std::vector<bool>{true, false, false}));
}

}  // namespace
