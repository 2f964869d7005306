/*
 * Tests the level objects that react to being entered, struck or started: scene-changing triggers,
 * the light toggle, the seed, the cloud spawner and the breakable crate. Handlers are called
 * directly with a tagged collider or a made-up collision, and frames are then stepped to let
 * delays run out. Level scenes are registered empty, and a load observer writes their names into
 * g_loads, which is how a test sees what was loaded and when. The build list and the observer
 * belong to the scene manager and outlive a test, so SetUp and TearDown must stay paired.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BouncerFixture.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Light2D.h"
#include "engine/scene/SceneManager.h"
#include "game/bouncer/HitVelDetection.h"

using bouncer_test::BouncerTest;
using bouncer_test::kStep;
using bouncer_test::ScopedTemplate;

namespace {

// Registers the three level names as empty scenes and records every load.
std::vector<std::string> g_loads;

class LevelPiecesTest : public BouncerTest {
public:
    void SetUp() override {
        g_loads.clear();
        scene();  // the test's own scene is loaded before loads are recorded
        auto& sm = engine::SceneManager::Current();
        for (const char* name : {"SkyClouds", "FurForest", "Dusk"}) sm.Register(name, [](engine::Scene&) {});
        // The unary plus turns the lambda into a plain function pointer. It can capture nothing,
        // which is why g_loads sits at namespace scope.
        sm.SetLoadObserver(+[](const std::string& name) { g_loads.push_back(name); });
    }
    void TearDown() override {
        auto& sm = engine::SceneManager::Current();
        // The observer goes first, so nothing is recorded while the rest is taken down.
        sm.SetLoadObserver(nullptr);
        // The build list outlives the test: left behind, these would take indices 0..2 from
        // the tests that come after.
        for (const char* name : {"SkyClouds", "FurForest", "Dusk"}) sm.Unregister(name);
        BouncerTest::TearDown();
    }
    // An object with a collider of its own, tagged `tag`, to enter triggers with.
    engine::Collider2D& Visitor(const char* tag) {
        auto& go = scene().Create({.name = std::string("Visitor ") + tag, .tag = tag});
        auto& box = go.AddComponent<engine::BoxCollider2D>();
        // Disabled so that the physics steps find no overlaps of their own; the tests decide when
        // a trigger is entered.
        box.SetEnabled(false);
        return box;
    }
    template <class T>
    T& Piece() {
        return scene().Create({.name = "Piece"}).AddComponent<T>();
    }
};

TEST_F(LevelPiecesTest, LevelTriggersLoadTheirScenesAfterTheirDelaysForThePlayerOnly) {
    struct Case {
        const char* what;
        float delay;
        const char* scene;
        // A plain function pointer lets one table drive triggers of unrelated types, since each
        // lambda creates its own piece.
        void (*enter)(LevelPiecesTest&, engine::Collider2D&);
    };
    const Case cases[] = {
        {"sky to forest", 0.5f, "FurForest",
         [](LevelPiecesTest& t, engine::Collider2D& c) { t.Piece<game::LvlChange_Sky_Forest>().OnTriggerEnter2D(c); }},
        {"dusk to sky", 0.2f, "SkyClouds",
         [](LevelPiecesTest& t, engine::Collider2D& c) { t.Piece<game::LvlChange_DusktoSky>().OnTriggerEnter2D(c); }},
    };
    for (const Case& c : cases) {
        g_loads.clear();
        c.enter(*this, Visitor("FurFly"));
        c.enter(*this, Visitor("Untagged"));
        // 50 steps are one second, longer than either delay, so a load scheduled by a wrong tag
        // would have shown by now.
        Frames(50);
        EXPECT_TRUE(g_loads.empty()) << c.what << ": only the tag \"Player\" counts";

        c.enter(*this, Visitor("Player"));
        // Adding 0.5 rounds to the nearest step: 0.5 s gives 25 and 0.2 s gives 10. Plain
        // truncation could lose a step when the float quotient falls just short of a whole number.
        const int due = static_cast<int>(c.delay / kStep + 0.5f);
        Frames(due - 1);
        EXPECT_TRUE(g_loads.empty()) << c.what << ": not before " << c.delay << " s";
        Frames(1);
        ASSERT_EQ(g_loads.size(), 1u) << c.what;
        EXPECT_EQ(g_loads[0], c.scene);
    }
}

TEST_F(LevelPiecesTest, DoubleEntryBeforeTheDelaySchedulesTwoLoadsAndTheFirstReplacesTheScene) {
    auto& exit = Piece<game::LvlChange_Sky_Forest>();
    exit.OnTriggerEnter2D(Visitor("Player"));
    Frames(5);
    exit.OnTriggerEnter2D(Visitor("Player"));
    // The first load is due 25 steps after the first entry, the second 5 steps later. 60 more
    // steps pass both, so a surviving second call would have added another name.
    Frames(60);
    EXPECT_EQ(g_loads, (std::vector<std::string>{"FurForest"})) << "the second call died with its scene";
}

class ToggleLightTest : public LevelPiecesTest {
protected:
    // A light trigger; `withLight` false leaves theLight unset, `lightComponent` false gives it
    // an object without a light.
    game::ToggleLight& LightTrigger(bool withLight, bool lightComponent) {
        // Everything is created and wired inside the build bracket, so theLight and Lightparticles
        // are already set when it closes.
        scene().BeginBuild();
        auto& lamp = scene().Create({.name = "Lamp"});
        if (lightComponent) light = &lamp.AddComponent<engine::Light2D>();
        particles = &scene().Create({.name = "Sparkles"}).AddComponent<engine::ParticleSystem>();
        auto& toggle = Piece<game::ToggleLight>();
        if (withLight) toggle.theLight = &lamp;
        toggle.Lightparticles = particles;
        scene().EndBuild();
        return toggle;
    }
    // Set only when the lamp gets a light. It is not cleared otherwise, so after a second call
    // without one it still holds the earlier pointer.
    engine::Light2D* light = nullptr;
    engine::ParticleSystem* particles = nullptr;
};

TEST_F(ToggleLightTest, EachFurFlyEntryTogglesTheLightAndSchedulesDusk) {
    auto& toggle = LightTrigger(true, true);
    Frames(1);
    EXPECT_FALSE(light->enabled()) << "off at start";
    EXPECT_FALSE(particles->emissionEnabled);

    toggle.OnTriggerEnter2D(Visitor("Player"));
    EXPECT_FALSE(light->enabled()) << "the character does nothing here";
    toggle.OnTriggerEnter2D(Visitor("FurFly"));
    EXPECT_TRUE(light->enabled());
    EXPECT_TRUE(particles->emissionEnabled);
    Frames(50);  // 1 s
    toggle.OnTriggerEnter2D(Visitor("FurFly"));
    EXPECT_FALSE(light->enabled()) << "toggled back";
    // Unlike the light, the particles are not toggled: a second entry leaves them on.
    EXPECT_TRUE(particles->emissionEnabled);
    // With the 50 steps before, this makes 99, one short of the 2 s delay. The second entry's own
    // load would be due a full second later.
    Frames(49);
    EXPECT_TRUE(g_loads.empty());
    Frames(1);
    EXPECT_EQ(g_loads, (std::vector<std::string>{"Dusk"})) << "2 s after the first entry";
}

TEST_F(ToggleLightTest, WithoutALightEveryEntryIsIgnoredAndStartIsSafe) {
    for (const bool withLight : {false, true}) {
        // The first round has a lamp with a light that the trigger is not told about; the second
        // has the lamp set but no light on it. Either way there is nothing to toggle.
        auto& toggle = LightTrigger(withLight, !withLight);  // unset, or set without a light
        Frames(1);  // Start must not trip over the missing light
        EXPECT_FALSE(particles->emissionEnabled);
        toggle.OnTriggerEnter2D(Visitor("FurFly"));
        toggle.OnTriggerEnter2D(Visitor("Player"));
        // Three seconds, well past the 2 s after which an accepted entry loads Dusk.
        Frames(150);
        EXPECT_TRUE(g_loads.empty());
        EXPECT_FALSE(particles->emissionEnabled);
    }
}

TEST_F(ToggleLightTest, StartWithoutParticlesStillSwitchesTheLightOff) {
    scene().BeginBuild();
    auto& lamp = scene().Create({.name = "Lamp"});
    auto& lamplight = lamp.AddComponent<engine::Light2D>();
    auto& toggle = Piece<game::ToggleLight>();
    toggle.theLight = &lamp;
    scene().EndBuild();
    Frames(1);
    EXPECT_FALSE(lamplight.enabled());
    // Lightparticles is still unset here, so the entry has to cope without it just as the start
    // does.
    toggle.OnTriggerEnter2D(Visitor("FurFly"));
    EXPECT_TRUE(lamplight.enabled());
}

TEST_F(LevelPiecesTest, SeedShowsIsTouchedForPointTwoSecondsAfterEachPlayerEntry) {
    auto& go = scene().Create({.name = "Seed"});
    auto& anim = go.AddComponent<engine::Animator>();
    auto& seed = go.AddComponent<game::Seed_collider>();
    Frames(1);
    seed.OnTriggerEnter2D(Visitor("Cloud"));
    EXPECT_FALSE(anim.GetBool("IsTouched"));
    seed.OnTriggerEnter2D(Visitor("Player"));
    EXPECT_TRUE(anim.GetBool("IsTouched"));
    // Nine steps are 0.18 s; the tenth reaches 0.2 s and clears the flag.
    Frames(9);
    EXPECT_TRUE(anim.GetBool("IsTouched"));
    Frames(1);
    EXPECT_FALSE(anim.GetBool("IsTouched"));
}

TEST_F(LevelPiecesTest, InstantiationClonesTheCloudWhereTheTemplateStandsAndWarnsWithoutIt) {
    // No template is registered yet, so the first frame finds nothing to clone.
    Piece<game::Instantiation>();
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "no template: a warning, no crash";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No template at Prefabs/Cloud"));

    // The template is built in the assets scene it is given and not in the test's own, so a
    // BigCloud found there later is the clone.
    const ScopedTemplate cloud("Cloud", "Prefabs/Cloud", [](engine::Scene& assets) -> engine::GameObject& {
        return assets.Create({.name = "BigCloud", .localPosition = {4.0f, 7.0f, 0.0f}});
    });
    Piece<game::Instantiation>();
    Frames(1);
    const engine::GameObject* clone = scene().Find("BigCloud");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->transform().GetPosition(), (engine::Vec3{4.0f, 7.0f, 0.0f}));
    Frames(100);
    EXPECT_NE(scene().Find("BigCloud"), nullptr) << "never removed by the spawner";
}

TEST_F(LevelPiecesTest, HitVelDetectionBreaksOnlyAboveThirtyFive) {
    struct Case {
        float speed;
        bool survives;
    };
    // The limit itself survives: 35 is not above 35, while 35.001 already breaks the crate.
    for (const Case c : {Case{0.0f, true}, Case{35.0f, true}, Case{35.001f, false}, Case{80.0f, false}}) {
        auto& go = scene().Create({.name = "Crate"});
        auto& crate = go.AddComponent<game::HitVelDetection>();
        // The reference turns false once its object is destroyed, so it can still be asked
        // afterwards, where a plain pointer would dangle.
        const engine::Ref<engine::GameObject> ref(&go);
        crate.OnCollisionEnter2D(HitBy("Player", c.speed));
        Frames(1);
        EXPECT_EQ(static_cast<bool>(ref), c.survives) << "struck at " << c.speed;
        // Crates that held are removed by hand so that they do not pile up over the rounds.
        if (ref) scene().Destroy(*ref);
        Frames(1);
    }
}

}  // namespace
