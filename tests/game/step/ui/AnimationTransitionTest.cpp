#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/step/ui/AnimationTransition.h"
#include "game/step/ui/AnimationTransitionManager.h"
#include "game/step/ui/CanvasManager.h"
#include "support/EngineTest.h"

namespace {

using game::CanvasManager;

constexpr float kDt = 0.025f;        // seconds per frame (40 fps)
constexpr double kFrameSlack = kDt + 1e-4;  // one frame either way, where a tween's first advance matters

// The four transition events (and the transitions' callbacks) in the order they came, with the
// real time of each. Subscribes for its lifetime: keep it local to the test body.
class TransitionJournal {
public:
    struct Entry {
        std::string name;
        double realTime;
    };

    TransitionJournal() {
        CanvasManager::OnAnimationTransitionInStart.Subscribe(this, &TransitionJournal::InStart);
        CanvasManager::OnAnimationTransitionInEnd.Subscribe(this, &TransitionJournal::InEnd);
        CanvasManager::OnAnimationTransitionOutStart.Subscribe(this, &TransitionJournal::OutStart);
        CanvasManager::OnAnimationTransitionOutEnd.Subscribe(this, &TransitionJournal::OutEnd);
    }
    ~TransitionJournal() {
        CanvasManager::OnAnimationTransitionInStart.Unsubscribe(this, &TransitionJournal::InStart);
        CanvasManager::OnAnimationTransitionInEnd.Unsubscribe(this, &TransitionJournal::InEnd);
        CanvasManager::OnAnimationTransitionOutStart.Unsubscribe(this, &TransitionJournal::OutStart);
        CanvasManager::OnAnimationTransitionOutEnd.Unsubscribe(this, &TransitionJournal::OutEnd);
    }
    TransitionJournal(const TransitionJournal&) = delete;
    TransitionJournal& operator=(const TransitionJournal&) = delete;

    void Add(const char* name) { entries.push_back({name, engine::Time::realtimeSinceStartup()}); }
    // A transition callback that notes itself here.
    game::AnimationTransition::Callback Callback() {
        return [this] { Add("callback"); };
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& e : entries) names.push_back(e.name);
        return names;
    }
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    const Entry* Find(const std::string& name) const {
        for (const Entry& e : entries)
            if (e.name == name) return &e;
        return nullptr;
    }

    std::vector<Entry> entries;

private:
    void InStart() { Add("InStart"); }
    void InEnd() { Add("InEnd"); }
    void OutStart() { Add("OutStart"); }
    void OutEnd() { Add("OutEnd"); }
};

// What goes into a curtain scene.
struct CurtainDef {
    bool manager = true;           // an AnimationTransitionManager that opens it at scene start
    bool curtainActive = true;     // the curtain's object as the scene creates it
};

struct Curtain {
    engine::Camera* camera = nullptr;
    CanvasManager* canvas = nullptr;
    game::AnimationTransition* transition = nullptr;
    game::AnimationTransitionManager* manager = nullptr;
    engine::Image* left = nullptr;
    engine::Image* right = nullptr;
    engine::RectTransform* leftRect = nullptr;
    engine::RectTransform* rightRect = nullptr;
};

class AnimationTransitionTest : public EngineTest {
protected:
    static constexpr engine::Color kBackground{0.8f, 0.2f, 0.4f, 1.0f};
    static constexpr float kPanelY = 40.0f;  // canvas units; the slides must keep it

    // Camera, canvas manager, curtain with its two panels (placed away from their covering
    // place, in another colour, so that the curtain's own placement shows), maybe the manager.
    Curtain Build(const CurtainDef& def = {}) {
        Curtain c;
        engine::Scene& s = scene();
        s.BeginBuild();
        c.camera = &s.Create({.name = "Main Camera", .tag = "MainCamera"}).AddComponent<engine::Camera>();
        c.camera->backgroundColor = kBackground;
        auto& canvasObject = s.Create({.name = "Canvas"});
        canvasObject.AddComponent<engine::Canvas>();
        c.canvas = &canvasObject.AddComponent<CanvasManager>();
        c.canvas->SetEnabled(false);  // only its transition events take part here, not its HUD
        auto& curtain = s.Create({.name = "AnimationTransition", .active = def.curtainActive,
                                  .parent = &canvasObject.transform()});
        curtain.AddComponent<engine::RectTransform>();
        auto makePanel = [&](const char* name, float x, engine::RectTransform*& rect) {
            auto& panel = s.Create({.name = name, .parent = &curtain.transform(), .localPosition = {x, kPanelY}});
            rect = &panel.AddComponent<engine::RectTransform>();
            auto& image = panel.AddComponent<engine::Image>();
            image.color = engine::Color::White();
            return &image;
        };
        c.left = makePanel("Left", -123.0f, c.leftRect);
        c.right = makePanel("Right", 77.0f, c.rightRect);
        c.transition = &curtain.AddComponent<game::AnimationTransition>();
        c.transition->leftImage = c.left;
        c.transition->rightImage = c.right;
        if (def.manager) {
            c.manager = &s.Create({.name = "AnimationTransitionManager"}).AddComponent<game::AnimationTransitionManager>();
            c.manager->animationTransition = c.transition;
        }
        s.EndBuild();
        return c;
    }

    // Frames until `done` holds (at most `limit` frames); false if it never did.
    template <class Done>
    bool StepUntil(Done done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) driver.Frame(kDt);
        return done();
    }

    static void ExpectPanels(const Curtain& c, float leftX, float rightX) {
        EXPECT_EQ(c.leftRect->anchoredPosition(), (engine::Vec2{leftX, kPanelY}));
        EXPECT_EQ(c.rightRect->anchoredPosition(), (engine::Vec2{rightX, kPanelY}));
    }
    static void ExpectPainted(const Curtain& c, engine::Color colour) {
        EXPECT_EQ(c.left->color, colour);
        EXPECT_EQ(c.right->color, colour);
    }
};

TEST_F(AnimationTransitionTest, SceneStartOpensTheCurtainFromCoveredToHalfAScreenOutEachSide) {
    struct Case {
        int screenWidth;
        float offset;  // expected off-screen place of the panels
    };
    for (const Case& k : {Case{1080, 540.0f}, Case{720, 360.0f}}) {
        SCOPED_TRACE(k.screenWidth);
        driver.SetScreenSize(k.screenWidth, 1920);
        TransitionJournal journal;
        Curtain c = Build();

        // Created: the curtain covers the screen in the background colour at once.
        ExpectPanels(c, 0.0f, 0.0f);
        ExpectPainted(c, kBackground);
        EXPECT_TRUE(journal.entries.empty());

        driver.Frame(kDt);  // the manager's Start: the opening begins
        ASSERT_EQ(journal.Names(), std::vector<std::string>{"OutStart"});
        const double started = journal.entries[0].realTime;

        // The panels hold still through the 0.3 s delay.
        driver.Frames(9, kDt);
        ExpectPanels(c, 0.0f, 0.0f);

        ASSERT_TRUE(StepUntil([&] { return journal.Has("OutEnd"); }));
        EXPECT_NEAR(journal.Find("OutEnd")->realTime - started, 0.3 + 0.6, kFrameSlack);
        ExpectPanels(c, -k.offset, k.offset);
        EXPECT_FALSE(c.transition->gameObject().activeSelf()) << "an open curtain deactivates itself";
        EXPECT_EQ(journal.Names(), (std::vector<std::string>{"OutStart", "OutEnd"}));

        // Nothing more comes once it is open.
        driver.Frames(40, kDt);
        EXPECT_EQ(journal.entries.size(), 2u);

        engine::SceneManager::Current().UnloadAll();
    }
}

TEST_F(AnimationTransitionTest, ClosingSlidesInGameTimeThenWaitsRealTimeBeforeInEndAndTheCallback) {
    struct Case {
        float timeScale;
        double slideSeconds;  // real seconds the 0.6 s slide takes at that scale
    };
    for (const Case& k : {Case{1.0f, 0.6}, Case{0.5f, 1.2}}) {
        SCOPED_TRACE(k.timeScale);
        TransitionJournal journal;
        Curtain c = Build({.manager = false, .curtainActive = false});
        engine::Time::SetTimeScale(k.timeScale);
        engine::Application::SetTargetFrameRate(60);
        const int collectionsBefore = engine::Application::garbageCollections();
        constexpr engine::Color kLater{0.1f, 0.6f, 0.3f, 1.0f};
        c.camera->backgroundColor = kLater;  // the curtain takes the colour of the moment

        const double called = engine::Time::realtimeSinceStartup();
        c.transition->DoAnimationIn(journal.Callback());
        EXPECT_TRUE(c.transition->gameObject().activeSelf());
        EXPECT_EQ(journal.Names(), std::vector<std::string>{"InStart"});
        ExpectPanels(c, -540.0f, 540.0f);
        ExpectPainted(c, kLater);

        // Quadratic ease-in: half way through the slide the panels have come a quarter of the way.
        const int halfSlideFrames = static_cast<int>(k.slideSeconds / 2.0 / kDt + 0.5);
        driver.Frames(halfSlideFrames, kDt);
        EXPECT_NEAR(c.leftRect->anchoredPosition().x, -540.0f * 0.75f, 1.0f);
        EXPECT_NEAR(c.rightRect->anchoredPosition().x, 540.0f * 0.75f, 1.0f);

        ASSERT_TRUE(StepUntil([&] { return c.leftRect->anchoredPosition().x == 0.0f; }));
        const double covered = engine::Time::realtimeSinceStartup();
        EXPECT_NEAR(covered - called, k.slideSeconds, kFrameSlack);
        ExpectPanels(c, 0.0f, 0.0f);
        EXPECT_EQ(engine::Application::garbageCollections(), collectionsBefore + 1);
        EXPECT_EQ(engine::Application::targetFrameRate(), 40);
        EXPECT_FALSE(journal.Has("InEnd"));

        ASSERT_TRUE(StepUntil([&] { return journal.Has("callback"); }));
        EXPECT_EQ(journal.Names(), (std::vector<std::string>{"InStart", "InEnd", "callback"}));
        EXPECT_NEAR(journal.Find("InEnd")->realTime - covered, 0.2, kFrameSlack) << "the wait is real time";
        EXPECT_EQ(journal.Find("callback")->realTime, journal.Find("InEnd")->realTime);
        EXPECT_TRUE(c.transition->gameObject().activeSelf()) << "a closed curtain stays up";

        driver.Frames(40, kDt);
        EXPECT_EQ(journal.entries.size(), 3u);

        engine::Time::SetTimeScale(1.0f);
        engine::SceneManager::Current().UnloadAll();
    }
}

TEST_F(AnimationTransitionTest, WithoutCallbacksTheManagerOpensAndClosesWithAllFourEvents) {
    TransitionJournal journal;
    Curtain c = Build();
    ASSERT_TRUE(StepUntil([&] { return journal.Has("OutEnd"); }));
    ASSERT_FALSE(c.transition->gameObject().activeSelf());

    c.manager->DoAnimIn();
    EXPECT_TRUE(c.transition->gameObject().activeSelf());
    ExpectPanels(c, -540.0f, 540.0f);
    ASSERT_TRUE(StepUntil([&] { return journal.Has("InEnd"); }));
    ExpectPanels(c, 0.0f, 0.0f);

    // A covered curtain opens again on request, raising the same events as at scene start.
    c.transition->DoAnimationOut();
    ASSERT_TRUE(StepUntil([&] { return journal.entries.size() == 6; }));
    EXPECT_EQ(journal.Names(),
              (std::vector<std::string>{"OutStart", "OutEnd", "InStart", "InEnd", "OutStart", "OutEnd"}));
    ExpectPanels(c, -540.0f, 540.0f);
    EXPECT_FALSE(c.transition->gameObject().activeSelf());
}

TEST_F(AnimationTransitionTest, EachRaiseMethodReachesOnlyItsOwnEventsHandlers) {
    Curtain c = Build({.manager = false, .curtainActive = false});
    using Raise = void (CanvasManager::*)();
    struct Case {
        const char* name;
        engine::Event<>* event;
        Raise raise;
    };
    const Case cases[] = {
        {"InStart", &CanvasManager::OnAnimationTransitionInStart, &CanvasManager::_AnimationTransitionInStart},
        {"InEnd", &CanvasManager::OnAnimationTransitionInEnd, &CanvasManager::_AnimationTransitionInEnd},
        {"OutStart", &CanvasManager::OnAnimationTransitionOutStart, &CanvasManager::_AnimationTransitionOutStart},
        {"OutEnd", &CanvasManager::OnAnimationTransitionOutEnd, &CanvasManager::_AnimationTransitionOutEnd},
    };
    static int calls = 0;
    auto count = [] { ++calls; };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Only this event has a handler: the other three are raised with none.
        k.event->Subscribe(+count);
        calls = 0;
        for (const Case& other : cases) (c.canvas->*other.raise)();
        EXPECT_EQ(calls, 1);
        k.event->Unsubscribe(+count);
    }
}

}  // namespace
