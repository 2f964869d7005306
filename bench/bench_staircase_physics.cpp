// One physics step of the laid-out staircase: a GameManager right after creation (50 static
// step colliders, pooled) and one trigger wall moved by its transform, right along the
// staircase and back to its foot once past the top, so that it keeps entering platforms.
// Each iteration moves the wall, steps the world by 0.02 s and dispatches the contacts that
// began. Reports allocs_per_step after warm-up; the steady state must not allocate.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/core/DiamondLogic.h"
#include "game/core/GameManager.h"
#include "game/core/PlatformLogic.h"
// g++ 12 inlines the counter's operator new/delete into callers and then reports the malloc/free
// pair behind them as mismatched; they match by construction.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include "support/AllocationCounter.h"

namespace {

constexpr float kPhysicsStep = 0.02f;  // seconds
constexpr float kWallSpeed = 0.25f;    // world units per step
constexpr int kWarmUpSteps = 2000;     // more than two sweeps of the staircase
constexpr engine::Vec2 kWallSize{0.5f, 10.0f};

// A step template as the game scene holds one: collider, look, diamond and marker children.
engine::GameObject& BuildStep(engine::Scene& assets, int i) {
    const std::string name = "BenchStep" + std::to_string(i);
    auto& root = assets.Create({.name = name, .layer = 8});
    root.AddComponent<engine::BoxCollider2D>().size = {2.0f, 0.5f};
    root.AddComponent<engine::SpriteRenderer>();
    auto& diamondObject =
        assets.Create({.name = "Diamond", .parent = &root.transform(), .localPosition = {0.0f, 0.8f, 0.0f}});
    auto& diamond = diamondObject.AddComponent<game::DiamondLogic>();
    diamondObject.AddComponent<engine::SpriteRenderer>();
    auto& platform = root.AddComponent<game::PlatformLogic>();
    platform.diamond = &diamond;
    platform.bestScore = &assets.Create({.name = "BestScore", .parent = &root.transform()});
    platform.lastScore = &assets.Create({.name = "LastScore", .parent = &root.transform()});
    platform.idleImage = &engine::SpriteLibrary::Register({.name = name + "_idle", .size = {2.0f, 0.5f}});
    platform.hitImage = &engine::SpriteLibrary::Register({.name = name + "_hit", .size = {2.0f, 0.5f}});
    platform.afterImage = &engine::SpriteLibrary::Register({.name = name + "_after", .size = {2.0f, 0.5f}});
    return root;
}

engine::Transform* g_wall = nullptr;
game::GameManager* g_manager = nullptr;

// The five templates, registered once per program (every repetition loads the scene anew).
std::vector<engine::Transform*> StepTemplates() {
    static const bool registered = [] {
        for (int i = 0; i < 5; ++i) {
            const std::string name = "BenchStep" + std::to_string(i);
            engine::Templates::Register(
                name, "Prefabs/" + name,
                [i](engine::Scene& assets) -> engine::GameObject& { return BuildStep(assets, i); });
        }
        return true;
    }();
    (void)registered;
    std::vector<engine::Transform*> out;
    for (int i = 0; i < 5; ++i)
        out.push_back(&engine::Templates::Get("BenchStep" + std::to_string(i))->transform());
    return out;
}

void BuildStairsScene(engine::Scene& scene) {
    auto& manager = scene.Create({.name = "GameManager"}).AddComponent<game::GameManager>();
    manager.obstacleRectanglePrefab = StepTemplates();
    auto& wall = scene.Create({.name = "Wall"});
    auto& box = wall.AddComponent<engine::BoxCollider2D>();
    box.size = kWallSize;
    box.isTrigger = true;
    g_manager = &manager;
    g_wall = &wall.transform();
}

void BM_StaircasePhysicsStep(benchmark::State& state) {
    engine::Engine engine;
    engine::Preferences prefs;  // in memory
    engine::Preferences::SetCurrent(&prefs);
    auto& scenes = engine::SceneManager::Current();
    scenes.Register("Stairs", BuildStairsScene);
    scenes.LoadSceneNow("Stairs");
    auto& world = engine::PhysicsWorld::Current();

    // The wall's centre runs along the line through the steps' centres (2 up per smallSpace).
    const float slope = 2.0f / g_manager->smallSpace;
    const float top = g_manager->lastPos.x;
    float x = 0.0f;
    long long contacts = 0;
    auto step = [&] {
        x = x > top ? 0.0f : x + kWallSpeed;
        g_wall->SetPosition({x, slope * x, 0.0f});
        world.Step(kPhysicsStep);
        contacts += static_cast<long long>(world.pendingContactCount());
        world.DispatchContacts();
    };
    for (int i = 0; i < kWarmUpSteps; ++i) step();

    const long long before = AllocationCount();
    contacts = 0;
    for (auto _ : state) {
        step();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["contacts_per_step"] =
        static_cast<double>(contacts) / static_cast<double>(state.iterations());
    state.counters["platforms"] = static_cast<double>(g_manager->obstacleRectanglePrefabList.size());
    state.counters["bodies"] = world.bodyCount();
    scenes.UnloadAll();
    engine::Preferences::SetCurrent(nullptr);
}
BENCHMARK(BM_StaircasePhysicsStep);

}  // namespace

BENCHMARK_MAIN();
