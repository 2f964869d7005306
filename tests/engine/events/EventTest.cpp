/*
 * Drives the engine's events with small recording handlers and compares the order of calls with an
 * expected string such as "a1 b1". Tables of cases cover subscribing and unsubscribing, then
 * changes a handler makes while its own event is being raised, where the running raise must finish
 * with the handlers it began with. Further tests cover delegates, the raise observer and the
 * registry of live events. The handlers write through a global pointer that the fixture sets
 * before each test and clears after it, so they may run only inside a fixture test.
 */
#include "engine/events/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

std::vector<std::string>* g_calls = nullptr;  // where the free handlers record their calls

// Dereferences g_calls without a check, so a handler must not run before SetUp or after TearDown.
void Record(const std::string& call) { g_calls->push_back(call); }

// Puts a blank between entries but none in front: {"a", "b"} gives "a b", and no calls give an
// empty string, which is how the tables write "nobody was called".
std::string Joined(const std::vector<std::string>& calls) {
    std::string text;
    for (const auto& call : calls) text += (text.empty() ? "" : " ") + call;
    return text;
}

// "a handler added twice" -> "AHandlerAddedTwice": a case's sentence as its test name.
std::string TestName(const char* sentence) {
    std::string name;
    bool upper = true;
    for (const char* p = sentence; *p; ++p) {
        // The character functions of <cctype> take unsigned char values; a negative char would be
        // undefined behaviour.
        const auto c = static_cast<unsigned char>(*p);
        if (!std::isalnum(c)) {
            // Blanks and punctuation are dropped and only raise the next letter, since the test
            // name takes letters and digits: "const and non-const" becomes "ConstAndNonConst". Two
            // sentences that differ in punctuation or capitals alone could collide, and names
            // within a suite must be unique.
            upper = true;
            continue;
        }
        name += static_cast<char>(upper ? std::toupper(c) : c);
        upper = false;
    }
    return name;
}

void FreeF(int) { Record("f"); }
void FreeG(int) { Record("g"); }

// Each method leaves its own mark, so the log shows both the target and the method: for the
// recorder "a" these are "a", "a'" and "ac".
struct Recorder {
    std::string name;
    void OnValue(int) { Record(name); }
    void OnOther(int) { Record(name + "'"); }
    void OnConst(int) const { Record(name + "c"); }
};

// The handler base sits second, so calls through a base-class method need a `this` adjustment.
struct Padding {
    // The virtual destructor and the double give this base real size, so the Recorder part of a
    // derived object does not start at the object's own address.
    virtual ~Padding() = default;
    double pad = 0.0;
};
struct DerivedRecorder : Padding, Recorder {};

// Every test leaves every event of the process empty, as game tests must.
class EventTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    // The check comes before ClearAll, which would otherwise hide leftover handlers. It is an
    // EXPECT, so a failure still lets the cleanup run and the next test starts with empty events
    // and no observer. The pointer is reset last.
    void TearDown() override {
        EXPECT_THAT(engine::EventRegistry::NonEmptyEventNames(), IsEmpty());
        engine::EventRegistry::ClearAll();
        engine::EventRegistry::SetRaiseObserver(nullptr);
        g_calls = nullptr;
    }
    // Empties the log first, so the result holds the calls of this one raise and nothing from
    // earlier ones.
    std::string RaiseAndTake(engine::Event<int>& event, int value = 1) {
        calls.clear();
        event.Raise(value);
        return Joined(calls);
    }

    std::vector<std::string> calls;
};

// --- Subscribe / Unsubscribe scripts -------------------------------------------------------

struct ScriptCase {
    const char* name;
    const char* script;    // "+x" subscribes handler x, "-x" unsubscribes it
    const char* expected;  // calls of one raise, in order
};

// a, b, c: OnValue of three recorders; o: another method of a's recorder; k: a const method of
// a's recorder; f, g: free functions; d / e: the same base method reached through a derived
// pointer / a base pointer to one object; B / K: a's OnValue / OnConst bound at compile time.
const ScriptCase kScripts[] = {
    {"calls in subscription order", "+a +b +c", "a b c"},
    {"a handler added twice is called twice", "+a +a", "a a"},
    {"unsubscribe removes the most recent equal handler", "+a +b +a -a", "a b"},
    {"unsubscribe removes only one of the equal handlers", "+a +a -a", "a"},
    {"unsubscribe of an absent handler does nothing", "+a +b -c", "a b"},
    {"unsubscribe of a handler already removed does nothing", "+a +b -a -a", "b"},
    {"the same target with another method is another handler", "+a +o -o", "a"},
    {"another target with the same method is another handler", "+a -b", "a"},
    {"free functions are ordered with members", "+f +a +g", "f a g"},
    {"free function unsubscribe removes the most recent", "+f +g +f -f", "f g"},
    {"const member functions subscribe and unsubscribe", "+k +a -k", "a"},
    {"const and non-const methods are different handlers", "+k -a", "ac"},
    {"a base method through a derived pointer equals it through a base pointer", "+d +a -e", "a"},
    {"everything unsubscribed leaves no call", "+a +f -f -a", ""},
    {"a bound method is called like the member-pointer form", "+B +b +K", "a b ac"},
    {"a bound method is removed by the member-pointer form", "+B +b -a", "b"},
    {"the member-pointer form is removed by a bound method", "+a +b -B", "b"},
    {"a bound const method is removed by the const form", "+K +a -k", "a"},
    {"a bound method is not a bound const method", "+B -K", "a"},
};

// Makes a failing case print its script, which is enough to replay it by hand.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.script; }

class EventScriptTest : public EventTest, public ::testing::WithParamInterface<ScriptCase> {};

// Runs the script step by step on one event and compares a single raise with the expected calls.
// For "+a +b +a -a" the list grows to a, b, a and the removal takes the last a, leaving "a b";
// taking the first one would leave "b a".
TEST_P(EventScriptTest, RaiseCallsWhatTheScriptLeaves) {
    Recorder a{"a"}, b{"b"}, c{"c"};
    DerivedRecorder derived;
    derived.name = "d";
    engine::Event<int> event{"Script"};

    std::istringstream script(GetParam().script);
    std::string step;
    while (script >> step) {
        const bool add = step[0] == '+';
        // The parameter pack lets one lambda forward a target with a method, a free function or a
        // finished delegate, so that adding and removing get exactly the same arguments.
        auto apply = [&](auto... handler) {
            if (add)
                event.Subscribe(handler...);
            else
                event.Unsubscribe(handler...);
        };
        switch (step[1]) {
            case 'a': apply(&a, &Recorder::OnValue); break;
            case 'b': apply(&b, &Recorder::OnValue); break;
            case 'c': apply(&c, &Recorder::OnValue); break;
            case 'o': apply(&a, &Recorder::OnOther); break;
            case 'k': apply(static_cast<const Recorder*>(&a), &Recorder::OnConst); break;
            case 'f': apply(&FreeF); break;
            case 'g': apply(&FreeG); break;
            // The address of derived differs from that of its Recorder part, which the next case
            // passes. The two must still compare equal, or "+d +a -e" would leave d in the list.
            case 'd': apply(&derived, &Recorder::OnValue); break;
            case 'e': apply(static_cast<Recorder*>(&derived), &Recorder::OnValue); break;
            // Here the method is a template argument, which apply cannot forward as a value, so
            // both directions are spelled out. The K case can use apply because Bind returns a
            // delegate object.
            case 'B':
                if (add)
                    event.Subscribe<&Recorder::OnValue>(&a);
                else
                    event.Unsubscribe<&Recorder::OnValue>(&a);
                break;
            case 'K': apply(engine::Delegate<void(int)>::Bind<&Recorder::OnConst>(static_cast<const Recorder*>(&a))); break;
            // FAIL returns from the test body, so a typing error in a script cannot pass as a step
            // that did nothing.
            default: FAIL() << "unknown handler in " << step;
        }
    }
    EXPECT_EQ(RaiseAndTake(event), GetParam().expected);
    event.Clear();
}

INSTANTIATE_TEST_SUITE_P(Scripts, EventScriptTest, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return TestName(info.param.name); });

// --- Changes made by a handler while the event is being raised ---------------------------

// A handler whose first call runs an action against the event.
struct Actor {
    std::string name;
    // A plain function pointer, so an action cannot capture anything and reaches the event and the
    // actors through the scene it is given.
    void (*action)(struct RaiseScene&) = nullptr;
    struct RaiseScene* scene = nullptr;
    // Keeps the action to one run. Without it, an action that raises the event would enter itself
    // again without end.
    bool acted = false;
    void OnValue(int value);
};

struct RaiseScene {
    engine::Event<int> event{"DuringRaise"};
    Actor a{"a"}, b{"b"}, c{"c"};
};

void Actor::OnValue(int value) {
    // Recorded before the action runs, so the calls of a nested raise follow the call that caused
    // them: "a1 a2 b2".
    Record(name + std::to_string(value));
    if (action && !acted) {
        // Set before the call, because the action may raise the event and come back into this
        // handler.
        acted = true;
        action(*scene);
    }
}

struct DuringRaiseCase {
    const char* name;
    void (*action)(RaiseScene&);  // run by a on its first call; a and b are subscribed, in that order
    const char* firstRaise;       // raised with 1
    const char* secondRaise;      // raised with 1
};

// The common rule: a raise calls the handlers that were subscribed when it began, and a change
// counts from the next raise on, including a nested one. The second string therefore shows the
// list the action left behind, as the action does not run again.
const DuringRaiseCase kDuringRaise[] = {
    {"a handler that removes itself is still called in that raise", [](RaiseScene& s) { s.event.Unsubscribe(&s.a, &Actor::OnValue); },
     "a1 b1", "b1"},
    {"a handler removed by an earlier one is still called in that raise", [](RaiseScene& s) { s.event.Unsubscribe(&s.b, &Actor::OnValue); },
     "a1 b1", "a1"},
    {"a handler replaced during a raise is still called in that raise", [](RaiseScene& s) {
         // c now stands where b stood in the list. A raise that read the changed list would call
         // c1 instead of b1.
         s.event.Unsubscribe(&s.b, &Actor::OnValue);
         s.event.Subscribe(&s.c, &Actor::OnValue);
     },
     "a1 b1", "a1 c1"},
    {"a handler added during a raise is called from the next one", [](RaiseScene& s) { s.event.Subscribe(&s.c, &Actor::OnValue); },
     "a1 b1", "a1 b1 c1"},
    {"a handler that removes and re-adds itself is called once", [](RaiseScene& s) {
         // Subscribing again appends, so a moves behind b and the next raise gives "b1 a1". The
         // new entry must not be reached by the raise still running.
         s.event.Unsubscribe(&s.a, &Actor::OnValue);
         s.event.Subscribe(&s.a, &Actor::OnValue);
     },
     "a1 b1", "b1 a1"},
    {"clearing during a raise finishes that raise", [](RaiseScene& s) { s.event.Clear(); }, "a1 b1", ""},
    {"a nested raise sees a removal made just before it", [](RaiseScene& s) {
         // The outer raise holds a and b, the nested one finds a alone: a1, then a2 from inside,
         // then b1 when the outer raise goes on.
         s.event.Unsubscribe(&s.b, &Actor::OnValue);
         s.event.Raise(2);
     },
     "a1 a2 b1", "a1"},
    {"a nested raise sees an addition made just before it", [](RaiseScene& s) {
         s.event.Subscribe(&s.c, &Actor::OnValue);
         s.event.Raise(2);
     },
     "a1 a2 b2 c2 b1", "a1 b1 c1"},
    {"a removal inside a nested raise does not shorten the outer one", [](RaiseScene& s) {
         // a gives b an action in the middle of the outer raise. b runs it at b2, inside the
         // nested raise, and removes itself, yet the outer raise still owes it the call b1.
         s.b.action = [](RaiseScene& inner) { inner.event.Unsubscribe(&inner.b, &Actor::OnValue); };
         s.event.Raise(2);
     },
     "a1 a2 b2 b1", "a1"},
};

// Prints the sentence, since the action is a function pointer and would say nothing in a failure
// message.
void PrintTo(const DuringRaiseCase& c, std::ostream* os) { *os << c.name; }

class EventDuringRaiseTest : public EventTest, public ::testing::WithParamInterface<DuringRaiseCase> {};

// Subscribes a (and b when asked), runs the case's two raises and checks what each called.
void ExpectRaises(const DuringRaiseCase& c, bool withB, std::vector<std::string>& calls) {
    RaiseScene scene;
    // c and b get the scene too, because an action may hand another actor an action of its own, as
    // one case does with b.
    for (Actor* actor : {&scene.a, &scene.b, &scene.c}) actor->scene = &scene;
    scene.a.action = c.action;
    scene.event.Subscribe(&scene.a, &Actor::OnValue);
    if (withB) scene.event.Subscribe(&scene.b, &Actor::OnValue);

    calls.clear();
    scene.event.Raise(1);
    EXPECT_EQ(Joined(calls), c.firstRaise);
    calls.clear();
    // Raised with the same value, but a has already acted, so this call only shows which handlers
    // remain and in what order.
    scene.event.Raise(1);
    EXPECT_EQ(Joined(calls), c.secondRaise);
    scene.event.Clear();
}

TEST_P(EventDuringRaiseTest, ChangesApplyFromTheNextRaise) { ExpectRaises(GetParam(), true, calls); }

INSTANTIATE_TEST_SUITE_P(Cases, EventDuringRaiseTest, ::testing::ValuesIn(kDuringRaise),
                         [](const auto& info) { return TestName(info.param.name); });

// The same changes made by the only handler an event has: a raise of one handler takes a
// shorter path, which must keep the same rules.
const DuringRaiseCase kOnlyHandler[] = {
    {"the only handler removing itself", [](RaiseScene& s) { s.event.Unsubscribe(&s.a, &Actor::OnValue); }, "a1", ""},
    {"the only handler replacing itself", [](RaiseScene& s) {
         s.event.Unsubscribe(&s.a, &Actor::OnValue);
         s.event.Subscribe(&s.c, &Actor::OnValue);
     },
     "a1", "c1"},
    {"the only handler adding another", [](RaiseScene& s) { s.event.Subscribe(&s.c, &Actor::OnValue); }, "a1", "a1 c1"},
    {"the only handler removing and re-adding itself", [](RaiseScene& s) {
         s.event.Unsubscribe(&s.a, &Actor::OnValue);
         s.event.Subscribe(&s.a, &Actor::OnValue);
     },
     "a1", "a1"},
    {"the only handler clearing the event", [](RaiseScene& s) { s.event.Clear(); }, "a1", ""},
    {"the only handler outgrowing the list", [](RaiseScene& s) {
         // Grows the list from one entry to four while its only original handler is running, then
         // removes that handler, so three entries of c remain.
         for (int i = 0; i < 3; ++i) s.event.Subscribe(&s.c, &Actor::OnValue);
         s.event.Unsubscribe(&s.a, &Actor::OnValue);
     },
     "a1", "c1 c1 c1"},
    {"a nested raise after the only handler removed itself", [](RaiseScene& s) {
         // The nested raise finds an empty list and calls nobody, so the log holds just a1.
         s.event.Unsubscribe(&s.a, &Actor::OnValue);
         s.event.Raise(2);
     },
     "a1", ""},
    {"a nested raise after the only handler added another", [](RaiseScene& s) {
         s.event.Subscribe(&s.c, &Actor::OnValue);
         s.event.Raise(2);
     },
     "a1 a2 c2", "a1 c1"},
    {"a nested raise removing the only handler", [](RaiseScene& s) {
         s.a.action = [](RaiseScene& inner) { inner.event.Unsubscribe(&inner.a, &Actor::OnValue); };
         // Arms a again with its new action. The nested raise then records a2 and removes a from
         // within, with both raises still open on the same handler.
         s.a.acted = false;
         s.event.Raise(2);
     },
     "a1 a2", ""},
};

class EventOnlyHandlerTest : public EventTest, public ::testing::WithParamInterface<DuringRaiseCase> {};

TEST_P(EventOnlyHandlerTest, ChangesApplyFromTheNextRaise) { ExpectRaises(GetParam(), false, calls); }

INSTANTIATE_TEST_SUITE_P(Cases, EventOnlyHandlerTest, ::testing::ValuesIn(kOnlyHandler),
                         [](const auto& info) { return TestName(info.param.name); });

TEST_F(EventTest, ListOutgrownDuringARaiseFinishesThatRaise) {
    RaiseScene scene;
    scene.a.scene = &scene;
    scene.a.action = [](RaiseScene& s) {
        // With a and b already there the list reaches 102 entries. Removing b leaves 101, which
        // the second raise must call, from a2 at the front to c2 at the back.
        for (int i = 0; i < 100; ++i) s.event.Subscribe(&s.c, &Actor::OnValue);  // forces regrowth
        s.event.Unsubscribe(&s.b, &Actor::OnValue);
    };
    scene.event.Subscribe(&scene.a, &Actor::OnValue);
    scene.event.Subscribe(&scene.b, &Actor::OnValue);
    EXPECT_EQ(RaiseAndTake(scene.event), "a1 b1");
    calls.clear();
    scene.event.Raise(2);
    ASSERT_EQ(calls.size(), 101u);
    EXPECT_EQ(calls.front(), "a2");
    EXPECT_EQ(calls.back(), "c2");
    scene.event.Clear();
}

TEST_F(EventTest, HandlerCountFollowsChangesMadeDuringARaise) {
    RaiseScene scene;
    scene.a.scene = &scene;
    scene.a.action = [](RaiseScene& s) {
        s.event.Unsubscribe(&s.a, &Actor::OnValue);
        // The count and Contains follow the changed list at once, although the raise in progress
        // still works through the handlers it started with.
        EXPECT_EQ(s.event.HandlerCount(), 1);
        EXPECT_FALSE(s.event.Contains({&s.a, &Actor::OnValue}));
    };
    scene.event.Subscribe(&scene.a, &Actor::OnValue);
    scene.event.Subscribe(&scene.b, &Actor::OnValue);
    scene.event.Raise(1);
    EXPECT_EQ(scene.event.HandlerCount(), 1);
    scene.event.Unsubscribe(&scene.b, &Actor::OnValue);
    EXPECT_TRUE(scene.event.IsEmpty());
}

// --- Delegates ---------------------------------------------------------------------------

struct Scorer {
    using _SetPoint = engine::Delegate<void(int)>;  // how game classes name their handler types
    int total = 0;
    void SetPoint(int points) { total += points; }
};

TEST_F(EventTest, DelegateBuiltAnyWayMatchesTheSameHandler) {
    Scorer scorer;
    engine::Event<int> event{"Delegates"};
    const Scorer::_SetPoint handler(&scorer, &Scorer::SetPoint);
    const Scorer::_SetPoint copy = handler;
    EXPECT_TRUE(copy == handler);
    EXPECT_FALSE(handler == Scorer::_SetPoint(&FreeF));

    event.Subscribe(handler);
    event.Raise(3);
    EXPECT_EQ(scorer.total, 3);
    event.Unsubscribe(&scorer, &Scorer::SetPoint);  // removes what the delegate added
    EXPECT_TRUE(event.IsEmpty());

    // Unsubscribing took the handler out of the event but left the delegate itself usable: 3 from
    // the raise and 4 from here make 7.
    handler(4);  // a delegate is callable by itself
    EXPECT_EQ(scorer.total, 7);
}

// Covers three ways to have nothing to call: a default delegate, a null function pointer and a
// method with a null target. Each must be dropped on subscribing, so that a raise never meets it.
TEST_F(EventTest, EmptyDelegatesAreNotSubscribed) {
    engine::Event<int> event{"Empty"};
    event.Subscribe(engine::Delegate<void(int)>{});
    event.Subscribe(static_cast<void (*)(int)>(nullptr));
    Recorder* none = nullptr;
    event.Subscribe(none, &Recorder::OnValue);
    EXPECT_TRUE(event.IsEmpty());
    EXPECT_EQ(RaiseAndTake(event), "");
}

// --- Raise observer ----------------------------------------------------------------------

enum class Lane { Left = 3, Right = 7 };

struct ObservedRaise {
    std::string name;
    std::vector<double> args;
};
// Global because the observer is a plain function without a context argument. Each test that uses
// it clears it first.
std::vector<ObservedRaise> g_observed;

void Observe(const char* name, const double* args, int count) {
    // Copies the name and the numbers, so the record does not depend on the caller's array after
    // the observer returns.
    g_observed.push_back({name, std::vector<double>(args, args + count)});
}

void IgnoreAll(int, float, bool, const std::string&, Lane) {}
void IgnoreAlso(int, float, bool, const std::string&, Lane) {}

// Two handlers are subscribed but one raise gives one record. Of the five arguments the string is
// left out and the others become doubles: true is 1 and Lane::Right is 7, its declared value and
// not its position.
TEST_F(EventTest, ObserverSeesEachRaiseOnceWithNumericArguments) {
    engine::Event<int, float, bool, const std::string&, Lane> event{"Tracked"};
    g_observed.clear();
    engine::EventRegistry::SetRaiseObserver(&Observe);

    event.Raise(1, 2.5f, true, "skipped", Lane::Right);
    EXPECT_THAT(g_observed, IsEmpty()) << "a raise without handlers is no raise";

    event.Subscribe(&IgnoreAll);
    event.Subscribe(&IgnoreAlso);
    event.Raise(-4, 0.25f, true, "skipped", Lane::Right);
    ASSERT_EQ(g_observed.size(), 1u);
    EXPECT_EQ(g_observed[0].name, "Tracked");
    EXPECT_THAT(g_observed[0].args, ElementsAre(-4.0, 0.25, 1.0, 7.0));

    engine::EventRegistry::SetRaiseObserver(nullptr);
    event.Raise(1, 1.0f, false, "", Lane::Left);
    EXPECT_EQ(g_observed.size(), 1u);
    event.Clear();
}

// One handler takes the shorter path through a raise, which must report to the observer as well.
// Of the two raises the first alone is observed, while the handler runs for both.
TEST_F(EventTest, ObserverSeesRaisesOfTheOnlyHandler) {
    engine::Event<int> event{"Single"};
    event.Subscribe(&FreeF);
    g_observed.clear();
    engine::EventRegistry::SetRaiseObserver(&Observe);
    calls.clear();
    event.Raise(3);
    engine::EventRegistry::SetRaiseObserver(nullptr);
    event.Raise(4);
    ASSERT_EQ(g_observed.size(), 1u);
    EXPECT_EQ(g_observed[0].name, "Single");
    EXPECT_THAT(g_observed[0].args, ElementsAre(3.0));
    EXPECT_EQ(calls.size(), 2u) << "the handler is called with and without an observer";
    event.Clear();
}

TEST_F(EventTest, ObserverSeesNestedRaisesInOrder) {
    engine::Event<int> event{"Nested"};
    // Static because the handler is a lambda turned into a function pointer by the plus sign, and
    // so cannot capture the local event.
    static engine::Event<int>* s_event;
    s_event = &event;
    g_observed.clear();
    engine::EventRegistry::SetRaiseObserver(&Observe);
    event.Subscribe(+[](int depth) {
        if (depth < 2) s_event->Raise(depth + 1);
    });
    event.Raise(0);
    ASSERT_EQ(g_observed.size(), 3u);
    // Depths 0, 1 and 2 make three raises. The deepest comes last in the list, which shows that
    // the observer is told before the handlers run; told afterwards, it would list depth 2 first.
    EXPECT_THAT(g_observed[2].args, ElementsAre(2.0));
    event.Clear();
}

// --- Registry ------------------------------------------------------------------------------

struct Scoreboard {
    // Static events outlive a single test, so a handler left here would be called in later ones.
    static inline engine::Event<int> OnScore{"Scoreboard.OnScore"};
    static inline engine::Event<> OnReset{"Scoreboard.OnReset"};
    static void Reset() {}
};

TEST_F(EventTest, RegistryReportsNonEmptyStaticEventsAndClearsThem) {
    Scorer scorer;
    Scoreboard::OnScore.Subscribe(&scorer, &Scorer::SetPoint);
    Scoreboard::OnScore.Subscribe(&FreeF);
    // A static member function has no target and is subscribed like a free function.
    Scoreboard::OnReset.Subscribe(&Scoreboard::Reset);
    EXPECT_THAT(engine::EventRegistry::NonEmptyEventNames(),
                UnorderedElementsAre("Scoreboard.OnScore", "Scoreboard.OnReset"));
    EXPECT_EQ(engine::EventRegistry::TotalHandlers(), 3);

    engine::EventRegistry::ClearAll();
    EXPECT_THAT(engine::EventRegistry::NonEmptyEventNames(), IsEmpty());
    EXPECT_EQ(engine::EventRegistry::TotalHandlers(), 0);
    // Raising after ClearAll must reach nobody, so the score stays 0.
    Scoreboard::OnScore.Raise(5);
    EXPECT_EQ(scorer.total, 0);
}

TEST_F(EventTest, RegistryListsLiveEventsOnly) {
    auto names = [] {
        std::vector<std::string> all;
        engine::EventRegistry::ForEach([&](const engine::EventBase& event) { all.emplace_back(event.Name()); });
        return all;
    };
    {
        engine::Event<float> local{"Local"};
        EXPECT_THAT(names(), ::testing::Contains("Local"));
        // An event without handlers is listed too: being alive is what counts here.
        EXPECT_THAT(names(), ::testing::Contains("Scoreboard.OnScore"));
    }
    EXPECT_THAT(names(), ::testing::Not(::testing::Contains("Local")));
}

}  // namespace
