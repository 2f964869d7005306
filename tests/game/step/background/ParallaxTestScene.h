#pragma once
#include <cmath>

#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/step/background/ParallaxSprite.h"
#include "game/step/core/GameManager.h"
#include "game/step/core/StepTemplates.h"
#include "game/step/player/PlayerManager.h"
#include "support/EngineTest.h"

namespace parallax_test {

inline constexpr engine::Vec2 kSpriteSize{1.0f, 1.0f};  // world units at scale 1
inline constexpr float kOrthographicSize = 5.0f;       // on 1080x1920: x in +-2.8125, y in +-5
inline constexpr float kHalfWidth = kOrthographicSize * 1080.0f / 1920.0f;

// The template of a background sprite: a renderer and a ParallaxSprite.
inline engine::Transform* ParallaxTemplate() {
    static const bool registered = [] {
        engine::Templates::Register("ParallaxTestSprite", "Prefabs/ParallaxTestSprite",
                                    [](engine::Scene& assets) -> engine::GameObject& {
                                        auto& go = assets.Create({.name = "ParallaxSprite"});
                                        auto& r = go.AddComponent<engine::SpriteRenderer>();
                                        r.sprite = &engine::SpriteLibrary::Register(
                                            {.name = "parallax-test", .size = kSpriteSize});
                                        r.sortingOrder = -7;
                                        go.AddComponent<game::ParallaxSprite>().rend = &r;
                                        return go;
                                    });
        return true;
    }();
    (void)registered;
    return &engine::Templates::Get("ParallaxTestSprite")->transform();
}

// A camera at the origin looking down +z, a player, and a run controller with the step and
// background templates. Sprites placed "in the scene" are made with Place.
class ParallaxTest : public EngineTest {
protected:
    void Build(engine::Vec3 managerPosition = {}, float orthographicSize = kOrthographicSize) {
        engine::Random::Seed(7);
        engine::Scene& s = scene();
        s.BeginBuild();
        camera = &s.Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = {0, 0, -10}})
                      .AddComponent<engine::Camera>();
        camera->orthographicSize = orthographicSize;
        player = &s.Create({.name = "Player", .tag = "Player", .localPosition = {0.5f, -1.0f, 0}})
                      .AddComponent<game::PlayerManager>();
        gm = &s.Create({.name = "GameManager", .localPosition = managerPosition}).AddComponent<game::GameManager>();
        gm->obstacleRectanglePrefab = core_test::StepTemplates();
        gm->lastPos = {100.0f, 100.0f};  // the staircase is far out of the way
        gm->paralaxSpritePrefab = ParallaxTemplate();
        s.EndBuild();
    }

    // A background sprite placed directly in the scene, outside the pool.
    game::ParallaxSprite& Place(engine::Vec3 position, float scale) {
        auto& go = scene().Instantiate(ParallaxTemplate()->gameObject());
        go.transform().SetPosition(position);
        go.transform().SetLocalScale({scale, scale, 0.0f});
        go.SetActive(true);
        return *go.GetComponent<game::ParallaxSprite>();
    }

    static engine::Vec3 At(const game::ParallaxSprite& s) { return s.transform().GetPosition(); }

    int ActivePoolMembers() const {
        int n = 0;
        for (const game::ParallaxSprite* s : gm->paralaxSpriteList) n += s->gameObject().activeInHierarchy();
        return n;
    }

    engine::Camera* camera = nullptr;
    game::PlayerManager* player = nullptr;
    game::GameManager* gm = nullptr;
};

}  // namespace parallax_test
