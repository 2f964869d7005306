#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CoreTestScene.h"
#include "engine/render/Camera.h"
#include "game/step/background/ColorManager.h"
#include "game/step/core/ContinuousMove.h"
#include "game/step/player/MainCameraManager.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/CanvasManager.h"

using core_test::CoreTest;

namespace {

// Opens the accessors to the test.
class Probe : public game::SceneServices {
public:
    using SceneServices::camTransform;
    using SceneServices::cam;
    using SceneServices::canvasManager;
    using SceneServices::colorManager;
    using SceneServices::continuousMove;
    using SceneServices::gameManager;
    using SceneServices::mainCameraManager;
    using SceneServices::playerManager;
    using SceneServices::playerTransform;
    using SceneServices::soundManager;
};

class SceneServicesTest : public CoreTest {
protected:
    Probe& MakeProbe() { return scene().Create({.name = "Probe"}).AddComponent<Probe>(); }
};

// One accessor: how to put its object into the scene, and how to ask for it.
struct AccessorCase {
    const char* name;
    std::function<const void*()> create;  // returns the object the accessor should find
    const void* (*ask)(const Probe&);
};

using Answer = std::pair<const void*, std::uint64_t>;  // result, scene searches made

Answer Ask(const Probe& probe, const void* (*ask)(const Probe&)) {
    const std::uint64_t before = game::SceneServices::lookupCount();
    const void* result = ask(probe);
    return {result, game::SceneServices::lookupCount() - before};
}

engine::Camera& AddMainCamera(engine::Scene& s) {
    return s.Create({.name = "Main Camera", .tag = "MainCamera"}).AddComponent<engine::Camera>();
}

// Every accessor shares one of three lookups: a type search, the main camera, the main
// camera's transform. Each is checked through accessors whose objects this system builds.
TEST_F(SceneServicesTest, AccessorsSearchOnceWhileTheObjectLivesAndAgainAfterItIsDestroyed) {
    const AccessorCase cases[] = {
        {"gameManager", [this] { return static_cast<const void*>(Build({.inputTouch = false}).gameManager); },
         [](const Probe& p) -> const void* { return p.gameManager(); }},
        {"soundManager",
         [this] { return static_cast<const void*>(Build({.soundManager = true, .inputTouch = false}).soundManager); },
         [](const Probe& p) -> const void* { return p.soundManager(); }},
        {"cam", [this] { return static_cast<const void*>(&AddMainCamera(scene())); },
         [](const Probe& p) -> const void* { return p.cam(); }},
        {"camTransform", [this] { return static_cast<const void*>(&AddMainCamera(scene()).transform()); },
         [](const Probe& p) -> const void* { return p.camTransform(); }},
    };
    for (const AccessorCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene& s = scene();
        Probe& probe = MakeProbe();

        const void* first = c.create();
        EXPECT_EQ(Ask(probe, c.ask), (Answer{first, 1}));
        EXPECT_EQ(Ask(probe, c.ask), (Answer{first, 0}));
        EXPECT_EQ(Ask(probe, c.ask), (Answer{first, 0}));
        Probe& other = MakeProbe();
        EXPECT_EQ(Ask(other, c.ask), (Answer{first, 1})) << "each component keeps its own cache";

        // Destroy the found object and make a new one: the next call finds the new one.
        for (engine::GameObject* root : std::vector<engine::GameObject*>(s.roots()))
            if (root->name() != "Probe") s.Destroy(*root);
        driver.Frame();
        const void* second = c.create();
        EXPECT_EQ(Ask(probe, c.ask), (Answer{second, 1}));
        EXPECT_EQ(Ask(probe, c.ask), (Answer{second, 0}));

        for (engine::GameObject* root : std::vector<engine::GameObject*>(s.roots())) s.Destroy(*root);
        driver.Frame();
    }
}

TEST_F(SceneServicesTest, AnAccessorThatFindsNothingSearchesAgainOnEveryCall) {
    const AccessorCase cases[] = {
        {"gameManager", nullptr, [](const Probe& p) -> const void* { return p.gameManager(); }},
        {"playerManager", nullptr, [](const Probe& p) -> const void* { return p.playerManager(); }},
        {"playerTransform", nullptr, [](const Probe& p) -> const void* { return p.playerTransform(); }},
        {"soundManager", nullptr, [](const Probe& p) -> const void* { return p.soundManager(); }},
        {"cam", nullptr, [](const Probe& p) -> const void* { return p.cam(); }},
        {"mainCameraManager", nullptr, [](const Probe& p) -> const void* { return p.mainCameraManager(); }},
        {"camTransform", nullptr, [](const Probe& p) -> const void* { return p.camTransform(); }},
        {"colorManager", nullptr, [](const Probe& p) -> const void* { return p.colorManager(); }},
        {"continuousMove", nullptr, [](const Probe& p) -> const void* { return p.continuousMove(); }},
        {"canvasManager", nullptr, [](const Probe& p) -> const void* { return p.canvasManager(); }},
    };
    Probe& probe = MakeProbe();
    // A camera that is not tagged as the main one does not count.
    scene().Create({.name = "Side Camera"}).AddComponent<engine::Camera>();
    for (const AccessorCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Ask(probe, c.ask), (Answer{nullptr, 1}));
    }
}

TEST_F(SceneServicesTest, PlayerTransformFollowsThePlayerAndKeepsItsCacheWhenThereIsNone) {
    Probe& probe = MakeProbe();
    EXPECT_EQ(probe.playerTransform(), nullptr);

    auto& firstObject = scene().Create({.name = "Player"});
    auto& firstPlayer = firstObject.AddComponent<game::PlayerManager>();
    EXPECT_EQ(probe.playerTransform(), &firstObject.transform());

    // The player component goes, its object stays: no player, and the cache is left alone.
    scene().Destroy(firstPlayer);
    driver.Frame();
    EXPECT_EQ(probe.playerManager(), nullptr);
    EXPECT_EQ(probe.playerTransform(), nullptr);

    // A new player elsewhere: the cached transform still lives, so it is what comes back.
    auto& secondObject = scene().Create({.name = "Player2"});
    secondObject.AddComponent<game::PlayerManager>();
    EXPECT_EQ(probe.playerTransform(), &firstObject.transform());
    EXPECT_NE(probe.playerTransform(), &secondObject.transform());

    // Once that transform's object is destroyed the cache empties and follows the player.
    scene().Destroy(firstObject);
    driver.Frame();
    EXPECT_EQ(probe.playerTransform(), &secondObject.transform());
}

}  // namespace
