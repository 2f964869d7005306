/*
 * Loads the three levels of the bouncer game and checks that their objects are wired together,
 * then plays some of them with simulated input. The fixture registers this game's scenes before
 * each test and the other game's afterwards, so the registered build list is shared state that
 * every test here depends on. Tests load a level at once, look up components by walking the
 * scene's root objects, and advance time only by asking the driver for frames. Nothing in a level
 * moves on between those calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/bouncer/CameraController.h"
#include "engine/ui/Text.h"
#include "game/bouncer/ControlsHint.h"
#include "game/bouncer/FurFly.h"
#include "game/bouncer/LevelPieces.h"
#include "game/bouncer/Parallax.h"
#include "game/bouncer/Parallaxing.h"
#include "game/bouncer/PlayerController.h"
#include "support/EngineTest.h"

namespace {

constexpr float kDt = 1.0f / 40.0f;

class BouncerLevelsTest : public EngineTest {
protected:
    void SetUp() override { content::RegisterGame(content::GameId::Bouncer); }
    // Tests set axes and queue buttons through static calls, so the input state is reset here to
    // keep a held key from reaching the next test.
    void TearDown() override {
        engine::detail::InputFrame::Reset();
        EngineTest::TearDown();
        content::RegisterGame(content::GameId::Step);  // as the other content tests expect
    }
    // Uses EXPECT because gtest's ASSERT macros only work in functions that return void. The
    // reference is to the scene active right now; a later load or a level change makes another
    // scene active.
    engine::Scene& Load(const char* name) {
        EXPECT_TRUE(engine::SceneManager::Current().LoadSceneNow(name));
        return *engine::SceneManager::Current().activeScene();
    }
    // Inactive objects have to be included: the hint of a reopened level is looked up this way
    // although it is already switched off.
    template <class T>
    static std::vector<T*> All(engine::Scene& scene) {
        std::vector<T*> all;
        for (engine::GameObject* root : scene.roots()) root->GetComponentsInChildren<T>(all, true);
        return all;
    }
    // Counts root objects only, so a child of the same name is not found. Each comparison adds 0
    // or 1.
    static int Named(engine::Scene& scene, const std::string& name) {
        int n = 0;
        for (engine::GameObject* root : scene.roots()) n += root->name() == name;
        return n;
    }
};

TEST_F(BouncerLevelsTest, EachLevelHasTheCharacterACameraOnItAndOneWayOn) {
    struct Case {
        const char* scene;
        int skyExits, duskExits, lights;
    };
    // The three counts of each row add up to one, which is the single way on. The forest has
    // neither exit component, so its light takes that place.
    for (const Case c : {Case{"SkyClouds", 1, 0, 0}, Case{"FurForest", 0, 0, 1}, Case{"Dusk", 0, 1, 0}}) {
        SCOPED_TRACE(c.scene);
        engine::Scene& scene = Load(c.scene);
        const auto players = All<game::PlayerController>(scene);
        ASSERT_EQ(players.size(), 1u);
        const game::PlayerController& player = *players[0];
        EXPECT_TRUE(player.gameObject().CompareTag("Player"));
        EXPECT_TRUE(player.groundCheck);
        // The field is a bit mask with one bit per layer. 1 << 8 is 256, so this asks whether
        // layer 8 counts as ground, and the next check that the player's own layer does not.
        EXPECT_NE(player.whatIsGround & (1 << 8), 0);
        EXPECT_EQ(player.whatIsGround & (1 << player.gameObject().layer()), 0) << "it is not its own ground";
        EXPECT_TRUE(player.GreenParticle);
        const auto cameras = All<game::CameraController>(scene);
        ASSERT_EQ(cameras.size(), 1u);
        // Compares addresses, so the camera has to follow this very player and not just have some
        // target set.
        EXPECT_EQ(cameras[0]->Player.Get(), &player.transform());
        EXPECT_EQ(scene.mainCamera(), cameras[0]->GetComponent<engine::Camera>());
        EXPECT_EQ(static_cast<int>(All<game::LvlChange_Sky_Forest>(scene).size()), c.skyExits);
        EXPECT_EQ(static_cast<int>(All<game::LvlChange_DusktoSky>(scene).size()), c.duskExits);
        const auto lights = All<game::ToggleLight>(scene);
        ASSERT_EQ(static_cast<int>(lights.size()), c.lights);
        // Runs zero times in the levels without a light, so the checks on the light and the single
        // fly apply to the forest alone.
        for (const game::ToggleLight* light : lights) {
            ASSERT_TRUE(light->theLight);
            EXPECT_NE(light->theLight->GetComponent<engine::Light2D>(), nullptr);
            EXPECT_TRUE(light->Lightparticles);
            const auto flies = All<game::FurFly>(scene);
            ASSERT_EQ(flies.size(), 1u);
            EXPECT_TRUE(flies[0]->gameObject().CompareTag("FurFly"));
        }
        EXPECT_FALSE(All<game::Seed_collider>(scene).empty());
        // Depth: two layers at different depths behind the level and one endless near row.
        const auto parallax = All<game::Parallax>(scene);
        ASSERT_EQ(parallax.size(), 1u);
        ASSERT_EQ(parallax[0]->backgrounds.size(), 2u);
        const float farZ = parallax[0]->backgrounds[0]->GetPosition().z;
        const float middleZ = parallax[0]->backgrounds[1]->GetPosition().z;
        // A larger z is further from the viewer, and the level counts as depth 0. The order must
        // be far layer, middle layer, level.
        EXPECT_GT(farZ, middleZ);
        EXPECT_GT(middleZ, 0.0f) << "both pulled along: further away than the level";
        EXPECT_GT(parallax[0]->smoothing, 0.0f);
        const auto rows = All<game::Parallaxing>(scene);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_TRUE(rows[0]->isLooping);
        EXPECT_GE(rows[0]->transform().children().size(), 5u);
    }
}

TEST_F(BouncerLevelsTest, CloudPuffTemplateDestroysItselfSoPuffsNeverPileUp) {
    const engine::GameObject* puff = engine::Templates::Load("Prefabs/CloudParticle");
    ASSERT_NE(puff, nullptr);
    EXPECT_NE(puff->GetComponent<game::DestroyCloud>(), nullptr);
    EXPECT_NE(puff->GetComponent<engine::ParticleSystem>(), nullptr);

    // Every landing on a cloud leaves a puff; after a minute of running through the sky there
    // are never more than the last second's.
    engine::Scene& scene = Load("SkyClouds");
    // The axis is set once and stays held for the whole run, so the character keeps heading the
    // same way while the loop only handles jumps.
    engine::Input::SetAxis("Horizontal", 1.0f);
    int most = 0;
    // 2400 frames of 1/40 second make 60 seconds. Jump goes down at frames 0, 30, 60 and so on,
    // every 0.75 seconds, and comes up one frame later, so each press is a new one.
    for (int frame = 0; frame < 2400; ++frame) {
        if (frame % 30 == 0) engine::Input::QueueButtonDown("Jump");
        if (frame % 30 == 1) engine::Input::QueueButtonUp("Jump");
        driver.Frame(kDt);
        // Has to come before the count, because the reference must not be walked once another
        // scene has taken its place.
        if (engine::SceneManager::Current().activeScene() != &scene) break;  // fell, or left the level
        most = std::max(most, Named(scene, "CloudPuff"));
    }
    // Guards the upper bound below, which would also hold if the character never landed on a cloud
    // and no puff was ever made.
    EXPECT_GT(most, 0) << "clouds puff";
    EXPECT_LE(most, 4);
}

TEST_F(BouncerLevelsTest, TheSkySpawnsItsCloudFromTheTemplateWhereTheTemplateStands) {
    engine::Scene& scene = Load("SkyClouds");
    // Loading alone must not create the cloud; the first frame does. A spawn moved into the load
    // would fail here, and one that repeats or comes late would fail the next count.
    EXPECT_EQ(Named(scene, "SpawnedCloud"), 0);
    driver.Frame(kDt);
    ASSERT_EQ(Named(scene, "SpawnedCloud"), 1);
    const engine::GameObject* cloud = engine::Templates::Load("Prefabs/Cloud");
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(cloud->CompareTag("Cloud"));
    for (engine::GameObject* root : scene.roots())
        if (root->name() == "SpawnedCloud") {
            // The match is exact, so the copy must not have drifted yet within the frame that
            // created it.
            EXPECT_EQ(root->transform().GetPosition(), cloud->transform().GetPosition());
        }
}

TEST_F(BouncerLevelsTest, ThePlayersGameSwitchesBuildLists) {
    auto& scenes = engine::SceneManager::Current();
    EXPECT_TRUE(scenes.IsRegistered("SkyClouds"));
    EXPECT_FALSE(scenes.IsRegistered("Game"));
    // Registering one game replaces the other's scenes instead of adding to them, so a scene name
    // from the game that is not chosen can't be loaded.
    content::RegisterGame(content::GameId::Step);
    EXPECT_TRUE(scenes.IsRegistered("Game"));
    EXPECT_FALSE(scenes.IsRegistered("Dusk"));
    content::GameId id{};
    EXPECT_TRUE(content::ParseGameId("bouncer", id));
    EXPECT_EQ(id, content::GameId::Bouncer);
    // Game names are case-sensitive.
    EXPECT_FALSE(content::ParseGameId("Bouncer", id));
}

// The first time each level opens it says how to play, and the hint stays until an input that
// came after the level opened: a tap, a key held from the level before does not count, its
// release does, a jump. A level opened again shows none, from its first drawn frame.
TEST_F(BouncerLevelsTest, EachLevelSaysHowToPlayTheFirstTimeItOpensUntilTheFirstInput) {
    // Returns null when no hint exists, so the caller's ASSERT can end the test; the lambda
    // returns a value and so can't use ASSERT itself.
    const auto hintOf = [](engine::Scene& scene) {
        const auto hints = All<game::ControlsHint>(scene);
        EXPECT_EQ(hints.size(), 1u);
        return hints.empty() ? nullptr : hints[0];
    };
    struct Case {
        const char* level;
        // A plain function pointer is enough because the lambdas capture nothing. They get the
        // driver as an argument, which only the tap needs.
        void (*input)(platform::HeadlessDriver&);
    };
    const Case cases[] = {
        {"SkyClouds", [](platform::HeadlessDriver& d) { d.Tap({540, 300}); }},
        {"FurForest", [](platform::HeadlessDriver&) { engine::Input::SetAxis("Horizontal", 0.0f); }},
        {"Dusk", [](platform::HeadlessDriver&) { engine::Input::QueueButtonDown("Jump"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Set again for every level, since the forest case ends with the axis released. The key is
        // therefore already down when each level opens, and letting go of it is the new input in
        // the forest.
        engine::Input::SetAxis("Horizontal", 1.0f);  // held while the level opens
        game::ControlsHint* hint = hintOf(Load(c.level));
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->gameObject().activeInHierarchy());
        EXPECT_EQ(hint->text->text, hint->keyboardText);
        EXPECT_NE(hint->keyboardText.find("jump"), std::string::npos);
        // Half a second passes with the key still held. A hint that reacted to the axis value, and
        // not to a change in it, would already be gone.
        driver.Frames(20, kDt);
        EXPECT_TRUE(hint->gameObject().activeSelf()) << "nothing new yet";
        c.input(driver);
        driver.Frames(2, kDt);
        EXPECT_FALSE(hint->gameObject().activeSelf());
    }
    engine::Input::SetAxis("Horizontal", 0.0f);
    // No frame runs between this load and the check, so the hint must be off as soon as the level
    // is loaded. The record of seen levels therefore has to outlive the scene that showed the
    // hint.
    game::ControlsHint* again = hintOf(Load("SkyClouds"));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->gameObject().activeSelf()) << "seen once since the game started";
}

// With on-screen controls (the page on a touch screen) the hint names those.
TEST_F(BouncerLevelsTest, TheHintNamesTheOnScreenControlsWhereThePlayerHasThem) {
    // The list is a temporary, but it holds pointers to components owned by the scene, so the
    // reference stays good after the list is gone. With an empty list at() throws, which fails the
    // test.
    game::ControlsHint& hint = *All<game::ControlsHint>(Load("Dusk")).at(0);
    hint.UseTouchText(true);
    EXPECT_EQ(hint.text->text, hint.touchText);
    // Without this, the check above would also pass if both texts were the same and the switch did
    // nothing.
    EXPECT_NE(hint.touchText, hint.keyboardText);
    EXPECT_NE(hint.touchText.find("\u25B2"), std::string::npos) << "the jump control's arrow";
}

}  // namespace
