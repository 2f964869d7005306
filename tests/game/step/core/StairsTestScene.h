#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "CoreTestScene.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "game/step/core/DiamondLogic.h"
#include "game/step/core/PlatformLogic.h"
#include "game/step/player/PlayerManager.h"

namespace core_test {

// A staircase scene: the GameManager with the five step templates, a main camera and a bare
// player, assembled in one build like a scene builder.
struct StairsDef {
    std::uint64_t seed = 1;                         // the global generator, seeded before the build
    int best = -1;                                  // stored "SCORE_BEST"; -1 = absent
    int last = -1;                                  // stored "SCORE"; -1 = absent
    float smallSpace = 3.0f;                        // world units
    engine::Vec2 lastPos;                           // world units, the cursor's start
    float orthographicSize = 5.0f;                  // of the main camera
    engine::Vec3 playerAt{-100.0f, -100.0f, 0.0f};  // far from every diamond unless moved
};

// A platform placed at a step position, as it looked right after the spawner placed it.
struct Placement {
    int step = -1;  // the step counter of its position
    game::PlatformLogic* platform = nullptr;
    bool diamond = false;
    bool best = false;
    bool last = false;
};

class StairsTest : public CoreTest {
protected:
    game::GameManager& BuildStairs(const StairsDef& def = {}) {
        stairs = def;
        engine::SceneManager::Current().UnloadAll();  // several layouts may run in one test
        engine::Random::Seed(def.seed);
        if (def.best >= 0) prefs.SetInt("SCORE_BEST", def.best);
        if (def.last >= 0) prefs.SetInt("SCORE", def.last);
        engine::Scene& s = scene();
        s.BeginBuild();
        camera = &s.Create({.name = "Main Camera", .tag = "MainCamera"}).AddComponent<engine::Camera>();
        camera->orthographicSize = def.orthographicSize;
        player =
            &s.Create({.name = "Player", .localPosition = def.playerAt}).AddComponent<game::PlayerManager>();
        gm = &s.Create({.name = "GameManager"}).AddComponent<game::GameManager>();
        gm->obstacleRectanglePrefab = StepTemplates();
        gm->smallSpace = def.smallSpace;
        gm->lastPos = def.lastPos;
        s.EndBuild();
        return *gm;
    }

    // Where step position n lies: one smallSpace right and 2 up per position from lastPos.
    engine::Vec2 StepPosition(int n) const {
        const auto k = static_cast<float>(n + 1);
        return {stairs.lastPos.x + stairs.smallSpace * k, stairs.lastPos.y + 2.0f * k};
    }
    // The step counter of the position a platform stands on; fails the test when it stands
    // anywhere else.
    int StepOf(const game::PlatformLogic& platform) const {
        const int n = NearestStep(platform);
        const engine::Vec3 at = platform.transform().GetPosition();
        EXPECT_EQ(at.xy(), StepPosition(n)) << "a platform off the step line";
        EXPECT_EQ(at.z, 0.0f);
        return n;
    }
    // The step counter whose height is nearest to the platform's. From the local position,
    // which is the world one under the GameManager at the origin, and much cheaper: the
    // long runs call it for every platform after every refill.
    int NearestStep(const game::PlatformLogic& platform) const {
        return static_cast<int>(
                   std::lround((platform.transform().GetLocalPosition().y - stairs.lastPos.y) / 2.0f)) -
               1;
    }

    static bool InUse(const game::PlatformLogic* platform) {
        return platform->gameObject().activeInHierarchy();
    }
    int InUseCount() const {
        return static_cast<int>(std::count_if(gm->obstacleRectanglePrefabList.begin(),
                                              gm->obstacleRectanglePrefabList.end(), InUse));
    }
    // The platform in use on the lowest step.
    game::PlatformLogic& Lowest() const {
        game::PlatformLogic* lowest = nullptr;
        for (game::PlatformLogic* p : gm->obstacleRectanglePrefabList)
            if (InUse(p) && (lowest == nullptr || NearestStep(*p) < NearestStep(*lowest))) lowest = p;
        return *lowest;
    }
    // Platforms in use on steps `fromStep` and above, by step.
    std::vector<Placement> PlacedFrom(int fromStep) const {
        std::vector<Placement> out;
        for (game::PlatformLogic* p : gm->obstacleRectanglePrefabList) {
            if (!InUse(p) || NearestStep(*p) < fromStep) continue;
            const int step = StepOf(*p);
            out.push_back({step, p, p->diamond->gameObject().activeSelf(), p->bestScore->activeSelf(),
                           p->lastScore->activeSelf()});
        }
        std::sort(out.begin(), out.end(),
                  [](const Placement& a, const Placement& b) { return a.step < b.step; });
        return out;
    }
    // What a fallen platform does: the lowest one returns to the pool and asks for the next
    // step. Returns the platforms placed by that call.
    std::vector<Placement> Refill() {
        const int before = gm->countSpawn;
        Lowest().gameObject().SetActive(false);
        gm->DoSpawn();
        return PlacedFrom(before);
    }

    StairsDef stairs;
    engine::Camera* camera = nullptr;
    game::PlayerManager* player = nullptr;
    game::GameManager* gm = nullptr;
};

}  // namespace core_test
