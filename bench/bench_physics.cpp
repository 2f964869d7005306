// One physics step of a staircase level: 50 static box platforms (no rigid bodies), a tall
// trigger wall with no rigid body moved right by its transform every step (wrapping round at
// the end of the stairs) and a kinematic player circle. Reports time per step (Sync, Box2D
// step, trigger tracking, dispatch) and heap allocations per step once warmed up (must be 0);
// and a ray cast with its sync in the same level.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
// g++ 12 inlines the counter's operator new/delete into callers and then reports the
// malloc/free pair behind them as mismatched; they are matched by construction.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include "support/AllocationCounter.h"

namespace {

constexpr int kPlatforms = 50;
constexpr float kWallStep = 0.1f;  // world units per physics step
constexpr float kWallEnd = 3.0f * (kPlatforms + 1) + 5.0f;

// Counts the contacts delivered to its object.
class ContactCounter : public engine::Component {
public:
    long long count = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++count; }
};

struct StaircaseLevel {
    engine::Engine engine;
    engine::Transform* wall = nullptr;
    ContactCounter* wallContacts = nullptr;

    StaircaseLevel() {
        auto& scenes = engine::SceneManager::Current();
        scenes.Register("Staircase", [this](engine::Scene& scene) { Build(scene); });
        scenes.LoadSceneNow("Staircase");
    }

    void Build(engine::Scene& scene) {
        for (int n = 0; n < kPlatforms; ++n) {
            const float k = static_cast<float>(n + 1);
            auto& go = scene.Create({.name = "Platform", .localPosition = {3.0f * k, 2.0f * k, 0.0f}});
            go.AddComponent<engine::BoxCollider2D>().size = {2.0f, 0.5f};
        }
        auto& wallObject = scene.Create({.name = "Wall", .localPosition = {0.0f, 10.0f, 0.0f}});
        auto& box = wallObject.AddComponent<engine::BoxCollider2D>();
        box.size = {0.5f, 20.0f};
        box.isTrigger = true;
        wallContacts = &wallObject.AddComponent<ContactCounter>();
        wall = &wallObject.transform();

        auto& player = scene.Create({.name = "Player", .localPosition = {3.0f, 2.75f, 0.0f}});
        player.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
        player.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
        player.AddComponent<ContactCounter>();
    }

    // What Engine::Frame does per physics step, with the wall's mover inlined.
    void Step() {
        engine::Vec3 p = wall->GetPosition();
        p.x = p.x + kWallStep > kWallEnd ? 0.0f : p.x + kWallStep;
        wall->SetPosition(p);
        auto& world = engine::PhysicsWorld::Current();
        world.Step(0.02f);
        world.DispatchContacts();
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    StaircaseLevel level;
    const int warmUp = static_cast<int>(kWallEnd / kWallStep) + 10;  // one full sweep
    for (int i = 0; i < warmUp; ++i) level.Step();
    const long long contactsBefore = level.wallContacts->count;
    const long long before = AllocationCount();
    for (auto _ : state) level.Step();
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(AllocationCount() - before) / steps;
    state.counters["enters_per_step"] = static_cast<double>(level.wallContacts->count - contactsBefore) / steps;
    state.counters["bodies"] = engine::PhysicsWorld::Current().bodyCount();
}
BENCHMARK(BM_PhysicsStep);

void BM_RaycastWithSync(benchmark::State& state) {
    StaircaseLevel level;
    for (int i = 0; i < 100; ++i) level.Step();
    const long long before = AllocationCount();
    float x = 3.0f;
    for (auto _ : state) {
        x = x > 3.0f * kPlatforms ? 3.0f : x + 3.0f;
        benchmark::DoNotOptimize(engine::Physics2D::Raycast({x, 200.0f}, {0.0f, -1.0f}, 500.0f));
    }
    state.counters["allocs_per_query"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastWithSync);

}  // namespace

BENCHMARK_MAIN();
