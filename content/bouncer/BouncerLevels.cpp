#include "content/bouncer/BouncerLevels.h"

#include "content/bouncer/BouncerMenus.h"
#include "content/bouncer/BouncerSprites.h"
#include "content/bouncer/BouncerTemplates.h"
#include "content/bouncer/LevelKit.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/bouncer/LevelPieces.h"

namespace content {
namespace {

namespace bs = bouncer_sprites;
using engine::Color;

constexpr float kKillHeight = -14.0f;  // below every level's lowest ground
// Per second. Each frame a layer goes this times the frame time of the way to its target, so
// at 40 frames a second a layer moves its whole factor with the camera.
constexpr float kLayerSmoothing = 40.0f;
// The near row moves a tenth of 100 times the camera's move per second of easing; it starts
// at the view's bottom edge on a 960-pixel window (camera at the character, 12 above).
constexpr float kRowSmoothing = 0.1f;
constexpr float kNearRowY = 0.62f - 12.0f;

// The fade under a level, from x = -16 to x = 80 (tiles side by side).
void Haze(engine::Scene& scene, Color tint, float top) {
    for (float x = -16.0f; x <= 80.0f; x += 8.0f) level::Backdrop(scene, bs::kHaze, {x, top - 4.0f}, 1.0f, tint, -12);
    for (float x = -16.0f; x <= 80.0f; x += 24.0f)
        level::Backdrop(scene, bs::kHazeSolid, {x, top - 20.0f}, 3.0f, tint, -12);  // and solid below it
}

// An invisible wall from the ground up, so that the level has ends to run against.
void Wall(engine::Scene& scene, float x) {
    auto& wall = scene.Create({.name = "Wall", .localPosition = {x, 8.0f, 0.0f}});
    wall.AddComponent<engine::BoxCollider2D>().size = {1.0f, 30.0f};
}

}  // namespace

void BuildSkyClouds(engine::Scene& scene) {
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // Far (pulled along by 0.8 of the camera's move) and middle (0.5) layers.
    engine::Transform& far = level::SceneryLayer(scene, "FarLayer", 0.8f);
    engine::Transform& middle = level::SceneryLayer(scene, "MiddleLayer", 0.5f);
    level::Backdrop(scene, bs::kSun, {8.0f, 9.0f}, 1.2f, white, -30, &far);
    for (float x : {-8.0f, 4.0f, 14.0f, 24.0f})
        level::Backdrop(scene, bs::kFarCloud, {x, 5.5f + 0.1f * x}, 1.0f, {1.0f, 1.0f, 1.0f, 0.6f}, -25, &far);
    for (float x : {-10.0f, 2.0f, 14.0f, 26.0f, 38.0f, 48.0f})
        level::Backdrop(scene, bs::kFarCloud, {x, -5.0f + 0.05f * x}, 1.4f, {1.0f, 1.0f, 1.0f, 0.5f}, -24, &middle);
    level::ParallaxOver(scene, {&far, &middle}, kLayerSmoothing);
    level::TileRow(scene, bs::kFarCloud, -24.0f, kNearRowY + 1.0f, 6.0f, 9, {0.84f, 0.91f, 1.0f, 1.0f}, kRowSmoothing);

    Haze(scene, {0.96f, 0.98f, 1.0f, 1.0f}, -2.0f);  // a sea of cloud below
    auto& hero = level::Hero(scene, {0.0f, 0.0f}, kKillHeight);
    level::Camera(scene, {0.45f, 0.72f, 0.96f, 1.0f}, hero.transform());
    Wall(scene, -2.5f);

    for (float x : {0.0f, 3.8f, 7.6f}) level::Cloud(scene, {x, 0.0f});
    level::Seed(scene, {6.5f, 0.0f});
    for (float x : {13.8f, 17.6f}) level::Cloud(scene, {x, 1.0f});
    level::Seed(scene, {15.0f, 1.0f});
    level::BounceCloud(scene, {22.8f, 0.0f});
    // The spawner fills the gap at the spawned cloud's place in this row.
    for (float x : {28.0f, 31.8f, 39.4f}) level::Cloud(scene, {x, kSpawnedCloudTopY});
    scene.Create({.name = "CloudSpawner"}).AddComponent<game::Instantiation>();
    level::Seed(scene, {31.2f, kSpawnedCloudTopY});
    level::Seed(scene, {32.4f, kSpawnedCloudTopY});
    for (float x : {45.6f, 49.4f, 53.2f}) level::Cloud(scene, {x, 2.0f});
    level::BounceCloud(scene, {58.4f, 0.5f});
    for (float x : {63.6f, 67.4f}) level::Cloud(scene, {x, 2.0f});
    level::SkyToForestGate(scene, {68.0f, 2.0f});
    Wall(scene, 70.0f);
    AddLevelMenuButton(scene);
}

void BuildFurForest(engine::Scene& scene) {
    engine::Transform& far = level::SceneryLayer(scene, "FarLayer", 0.7f);
    engine::Transform& middle = level::SceneryLayer(scene, "MiddleLayer", 0.4f);
    for (float x : {-10.0f, -3.0f, 4.0f, 11.0f, 18.0f, 25.0f})
        level::Backdrop(scene, bs::kTree, {x, 3.45f}, 0.75f, {0.55f, 0.72f, 0.62f, 1.0f}, -32, &far);
    // The middle trees' trunks fade into the haze below the ground.
    for (float x : {-8.0f, 2.0f, 12.0f, 22.0f, 32.0f, 42.0f})
        level::Backdrop(scene, bs::kTree, {x, 2.2f + 0.5f * static_cast<float>(static_cast<int>(x + 8.0f) % 3)}, 1.0f,
                        {0.8f, 0.9f, 0.85f, 1.0f}, -30, &middle);
    for (float x : {2.0f, 12.0f, 30.0f, 48.0f, 57.0f}) level::Backdrop(scene, bs::kBush, {x, x > 40.0f ? 1.6f : 0.6f}, 1.0f, {1.0f, 1.0f, 1.0f, 1.0f}, -5);
    level::ParallaxOver(scene, {&far, &middle}, kLayerSmoothing);
    level::TileRow(scene, bs::kFern, -24.0f, kNearRowY, 6.0f, 9, {0.13f, 0.34f, 0.2f, 1.0f}, kRowSmoothing);

    Haze(scene, {0.07f, 0.17f, 0.12f, 1.0f}, -0.5f);
    auto& hero = level::Hero(scene, {0.0f, 0.0f}, kKillHeight);
    level::Camera(scene, {0.16f, 0.36f, 0.27f, 1.0f}, hero.transform());
    Wall(scene, -4.5f);

    level::GroundRow(scene, bs::kTurf, {-4.0f, 0.0f}, 6);  // to x = 20
    level::RedMushroom(scene, {8.0f, 0.0f});
    level::Seed(scene, {12.0f, 0.0f});
    level::GroundRow(scene, bs::kTurf, {23.0f, 0.0f}, 4);  // 23 to 39
    level::GreenMushroom(scene, {27.0f, 0.0f});
    level::BlueMushroom(scene, {34.0f, 0.0f});
    level::GroundRow(scene, bs::kTurf, {42.0f, 1.0f}, 5);  // 42 to 62
    level::Seed(scene, {45.0f, 1.0f});
    level::LampAndFurFly(scene, {56.0f, 1.0f}, {15.0f, 2.6f});
    Wall(scene, 62.5f);
    AddLevelMenuButton(scene);
}

void BuildDusk(engine::Scene& scene) {
    engine::Transform& far = level::SceneryLayer(scene, "FarLayer", 0.9f);
    engine::Transform& middle = level::SceneryLayer(scene, "MiddleLayer", 0.6f);
    level::Backdrop(scene, bs::kMoon, {6.0f, 10.0f}, 1.0f, {1.0f, 1.0f, 1.0f, 1.0f}, -30, &far);
    for (int i = 0; i < 14; ++i) {
        const float x = -16.0f + 3.1f * static_cast<float>(i);
        const float y = 5.0f + static_cast<float>((i * 7) % 9);
        level::Backdrop(scene, bs::kStar, {x, y}, 1.0f + 0.4f * static_cast<float>(i % 3), {1.0f, 1.0f, 1.0f, 0.9f}, -31, &far);
    }
    for (float x : {-12.0f, 0.0f, 12.0f, 24.0f, 36.0f})
        level::Backdrop(scene, bs::kHill, {x, -2.6f + 0.6f * static_cast<float>(static_cast<int>(x + 12.0f) % 3)}, 1.0f,
                        {1.0f, 1.0f, 1.0f, 1.0f}, -28, &middle);
    level::ParallaxOver(scene, {&far, &middle}, kLayerSmoothing);
    level::TileRow(scene, bs::kFern, -24.0f, kNearRowY, 6.0f, 9, {0.26f, 0.15f, 0.38f, 1.0f}, kRowSmoothing);

    Haze(scene, {0.14f, 0.08f, 0.24f, 1.0f}, -0.5f);
    auto& hero = level::Hero(scene, {0.0f, 0.0f}, kKillHeight);
    level::Camera(scene, {0.36f, 0.24f, 0.52f, 1.0f}, hero.transform());
    Wall(scene, -4.5f);

    level::GroundRow(scene, bs::kDuskRock, {-4.0f, 0.0f}, 5);  // to x = 16
    level::Crystal(scene, {7.0f, 0.0f});
    level::Seed(scene, {11.0f, 0.0f});
    level::BounceCloud(scene, {19.5f, 0.0f});
    level::GroundRow(scene, bs::kDuskRock, {24.0f, 2.0f}, 4);  // 24 to 40
    level::Seed(scene, {30.0f, 2.0f});
    level::RedMushroom(scene, {36.0f, 2.0f});
    level::GroundRow(scene, bs::kDuskRock, {43.0f, 1.0f}, 4);  // 43 to 59
    level::Crystal(scene, {49.0f, 1.0f});
    level::DuskToSkyGate(scene, {56.0f, 1.0f});
    Wall(scene, 59.5f);
    AddLevelMenuButton(scene);
}

}  // namespace content
