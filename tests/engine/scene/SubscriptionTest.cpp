/*
 * Checks that subscriptions made with SubscribeWhileEnabled last as long as the component is
 * active, with no Unsubscribe written for them. Listeners append to the shared g_calls list when
 * an event is raised, and the tests compare the list's contents and order with what should have
 * been heard. The events are static and outlive a test's scene, so a handler left behind would
 * show up in later raises.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "support/EngineTest.h"

using engine::Component;
using engine::GameObject;

namespace {

std::vector<std::string> g_calls;

// Subscribes in OnEnable and writes no Unsubscribe; OnDisable raises the event to show
// whether the subscription is still there at that moment.
class Listener : public Component {
public:
    static inline engine::Event<int> OnPing{"SubscriptionTest.OnPing"};
    static inline engine::Event<> OnOnce{"SubscriptionTest.OnOnce"};

    std::string label = "?";
    void OnEnable() override {
        SubscribeWhileEnabled<&Listener::Ping>(OnPing);
        SubscribeWhileEnabled<&Listener::Once>(OnOnce);
    }
    void OnDisable() override { OnPing.Raise(0); }
    void Ping(int value) { g_calls.push_back(label + std::to_string(value)); }
    // Runs on the first raise only.
    void Once() {
        Unsubscribe<&Listener::Once>(OnOnce);
        g_calls.push_back(label + ".once");
    }
};

class SubscriptionTest : public EngineTest {
protected:
    void SetUp() override { g_calls.clear(); }
    Listener& Make(const std::string& label) {
        auto& listener = scene().Create({.name = label}).AddComponent<Listener>();
        listener.label = label;
        return listener;
    }
    std::vector<std::string> Ping(int value) {
        g_calls.clear();
        Listener::OnPing.Raise(value);
        return g_calls;
    }
};

using Calls = std::vector<std::string>;

TEST_F(SubscriptionTest, EndsJustBeforeOnDisableHoweverTheComponentStops) {
    enum class Way { Disable, Deactivate, Destroy };
    struct Case {
        const char* name;
        Way way;
    };
    const Case cases[] = {
        {"disabled", Way::Disable},
        {"object deactivated", Way::Deactivate},
        {"object destroyed", Way::Destroy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listener& a = Make("a");
        Make("b");
        EXPECT_EQ(Ping(1), (Calls{"a1", "b1"}));
        // Ping(1) left "a1" and "b1" in the list; without this they would stand before the "b0"
        // that stopping a produces.
        g_calls.clear();
        if (c.way == Way::Disable) a.SetEnabled(false);
        if (c.way == Way::Deactivate) a.gameObject().SetActive(false);
        if (c.way == Way::Destroy) {
            scene().Destroy(a.gameObject());
            driver.Frame(0.01f);
        }
        // a's own OnDisable raise no longer reaches a.
        EXPECT_EQ(g_calls, (Calls{"b0"}));
        EXPECT_EQ(Ping(2), (Calls{"b2"}));
        // The next case makes its own pair, and a listener surviving from this one would be heard
        // in its first Ping.
        scene().DestroyAll();
        driver.Frame(0.01f);
        EXPECT_EQ(engine::EventRegistry::TotalHandlers(), 0);
    }
}

TEST_F(SubscriptionTest, EnabledAgainSubscribesOnceAtTheEnd) {
    Listener& a = Make("a");
    Make("b");
    a.SetEnabled(false);
    a.SetEnabled(true);
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    // a was made first but is heard last, because stopping gave up its place. Two stops and
    // restarts still give a single "a1", so no subscription piled up.
    EXPECT_EQ(Ping(1), (Calls{"b1", "a1"}));
}

TEST_F(SubscriptionTest, EndedEarlyByTheHandlerStaysEndedAndLeavesOthers) {
    Listener& a = Make("a");
    Make("b");
    g_calls.clear();
    Listener::OnOnce.Raise();
    // In the first raise a unsubscribes while the event is still calling handlers, and b must not
    // be passed over. The second raise must add nothing.
    Listener::OnOnce.Raise();
    EXPECT_EQ(g_calls, (Calls{"a.once", "b.once"}));
    a.SetEnabled(false);
    a.SetEnabled(true);  // a new activation: once more
    g_calls.clear();
    Listener::OnOnce.Raise();
    EXPECT_EQ(g_calls, (Calls{"a.once"}));
    EXPECT_EQ(Ping(1), (Calls{"b1", "a1"}));
}

// A copy subscribes for itself; stopping it must not end the original's subscriptions.
TEST_F(SubscriptionTest, ACloneEndsOnlyItsOwnSubscriptions) {
    Listener& a = Make("a");
    GameObject& copy = scene().Instantiate(a.gameObject());
    // Renaming after the copy has subscribed is enough, since Ping reads label when it is called.
    copy.GetComponent<Listener>()->label = "copy";
    EXPECT_EQ(Ping(1), (Calls{"a1", "copy1"}));
    scene().Destroy(copy);
    driver.Frame(0.01f);
    EXPECT_EQ(Ping(2), (Calls{"a2"}));
}

}  // namespace
