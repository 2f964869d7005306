// One physics step of the laid-out staircase: a GameManager right after creation (50 static
// step colliders, pooled) and one trigger wall moved by its transform, right along the
// staircase and back to its foot once past the top, so that it keeps entering platforms.
// Each iteration moves the wall, steps the world by 0.02 s and dispatches the contacts that
// began. Reports allocs_per_step after warm-up; the steady state must not allocate.
//
// Its peer, in the same program: the same bodies copied into a bare Box2D world, the wall moved
// with SetTransform and its overlaps tracked by hand (Box2D makes no contact between two static
// bodies). BM_StaircaseVsRawBox2D runs both in alternating blocks and reports the ratio. With only
// static bodies the engine runs Box2D's pair search instead of its whole step (nothing can move
// or touch); BM_StaircaseVsRawPairSearch compares it with a bare world doing the same.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/step/core/DiamondLogic.h"
#include "game/step/core/GameManager.h"
#include "game/step/core/PlatformLogic.h"
// g++ 12 inlines the counter's operator new/delete into callers and then reports the malloc/free
// pair behind them as mismatched; they match by construction.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include "support/AllocationCounter.h"
#include "support/BlockRatio.h"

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

// The engine's staircase, laid out and warmed up; Step() moves the wall and steps once.
struct EngineStaircase {
    engine::Engine engine;
    engine::Preferences prefs;  // in memory
    engine::PhysicsWorld* world = nullptr;
    float slope = 0.0f;
    float top = 0.0f;
    float x = 0.0f;
    long long contacts = 0;

    EngineStaircase() {
        engine::Preferences::SetCurrent(&prefs);
        auto& scenes = engine::SceneManager::Current();
        scenes.Register("Stairs", BuildStairsScene);
        scenes.LoadSceneNow("Stairs");
        world = &engine::PhysicsWorld::Current();
        // The wall's centre runs along the line through the steps' centres (2 up per smallSpace).
        slope = 2.0f / g_manager->smallSpace;
        top = g_manager->lastPos.x;
        for (int i = 0; i < kWarmUpSteps; ++i) Step();
        contacts = 0;
    }
    ~EngineStaircase() {
        engine::SceneManager::Current().UnloadAll();
        engine::Preferences::SetCurrent(nullptr);
    }
    void Step() {
        x = x > top ? 0.0f : x + kWallSpeed;
        g_wall->SetPosition({x, slope * x, 0.0f});
        world->Step(kPhysicsStep);
        contacts += static_cast<long long>(world->pendingContactCount());
        world->DispatchContacts();
    }
};

// The same bodies in a bare Box2D world (copied from the engine's after its warm-up), the
// wall driven the same way and its overlaps with the steps tracked by hand.
struct RawStaircase {
    std::unique_ptr<b2World> world;
    b2Body* wall = nullptr;
    std::vector<const b2Fixture*> overlaps;
    std::vector<const b2Fixture*> previous;
    float slope = 0.0f;
    float top = 0.0f;
    float x = 0.0f;
    long long contacts = 0;
    bool pairSearchOnly = false;  // the pair search instead of the whole step

    explicit RawStaircase(const EngineStaircase& from, bool pairsOnly = false)
        : world(std::make_unique<b2World>(from.world->state().world->GetGravity())),
          slope(from.slope),
          top(from.top),
          pairSearchOnly(pairsOnly) {
        for (b2Body* b = from.world->state().world->GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            b2Body* copy = world->CreateBody(&def);
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.isSensor = f->IsSensor();
                copy->CreateFixture(&fd);
                if (fd.isSensor) wall = copy;
            }
        }
        overlaps.reserve(64);
        previous.reserve(64);
        for (int i = 0; i < kWarmUpSteps; ++i) Step();
        contacts = 0;
    }

    class Query final : public b2QueryCallback {
    public:
        Query(const b2Fixture& trigger, std::vector<const b2Fixture*>& out) : trigger_(trigger), out_(out) {}
        bool ReportFixture(b2Fixture* other) override {
            if (other->GetBody() == trigger_.GetBody()) return true;
            if (b2TestOverlap(trigger_.GetShape(), 0, other->GetShape(), 0, trigger_.GetBody()->GetTransform(),
                              other->GetBody()->GetTransform()))
                out_.push_back(other);
            return true;
        }

    private:
        const b2Fixture& trigger_;
        std::vector<const b2Fixture*>& out_;
    };

    void Step() {
        x = x > top ? 0.0f : x + kWallSpeed;
        wall->SetTransform({x, slope * x}, 0.0f);
        if (pairSearchOnly) {
            const_cast<b2ContactManager&>(world->GetContactManager()).FindNewContacts();
        } else {
            world->Step(kPhysicsStep, engine::physics_detail::PhysicsState::kVelocityIterations,
                        engine::physics_detail::PhysicsState::kPositionIterations);
        }
        previous.swap(overlaps);
        overlaps.clear();
        const b2Fixture& trigger = *wall->GetFixtureList();
        Query query(trigger, overlaps);
        world->QueryAABB(&query, trigger.GetAABB(0));
        std::sort(overlaps.begin(), overlaps.end());
        for (const b2Fixture* f : overlaps)
            if (!std::binary_search(previous.begin(), previous.end(), f)) ++contacts;
    }
};

void BM_StaircasePhysicsStep(benchmark::State& state) {
    EngineStaircase stairs;
    const long long before = AllocationCount();
    for (auto _ : state) {
        stairs.Step();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["contacts_per_step"] =
        static_cast<double>(stairs.contacts) / static_cast<double>(state.iterations());
    state.counters["platforms"] = static_cast<double>(g_manager->obstacleRectanglePrefabList.size());
    state.counters["bodies"] = stairs.world->bodyCount();
}
BENCHMARK(BM_StaircasePhysicsStep);

void BM_RawBox2DStaircaseStep(benchmark::State& state) {
    EngineStaircase stairs;
    RawStaircase raw(stairs);
    for (auto _ : state) {
        raw.Step();
        benchmark::ClobberMemory();
    }
    state.counters["contacts_per_step"] = static_cast<double>(raw.contacts) / static_cast<double>(state.iterations());
    state.counters["bodies"] = raw.world->GetBodyCount();
}
BENCHMARK(BM_RawBox2DStaircaseStep);

// Both in one run (bench/support/BlockRatio.h): `ratio` is the engine's step over the raw one;
// subject_ns is the engine's, peer_ns raw Box2D's.
void BM_StaircaseVsRawBox2D(benchmark::State& state) {
    EngineStaircase stairs;
    RawStaircase raw(stairs);
    RunBlockRatio(state, 200, [&] { stairs.Step(); }, [&] { raw.Step(); });
    state.counters["same_contacts"] = stairs.contacts == raw.contacts ? 1.0 : 0.0;
}
BENCHMARK(BM_StaircaseVsRawBox2D)->Iterations(200);

// The same against a bare world that, like the engine's, only runs the pair search.
void BM_StaircaseVsRawPairSearch(benchmark::State& state) {
    EngineStaircase stairs;
    RawStaircase raw(stairs, true);
    RunBlockRatio(state, 200, [&] { stairs.Step(); }, [&] { raw.Step(); });
    state.counters["same_contacts"] = stairs.contacts == raw.contacts ? 1.0 : 0.0;
}
BENCHMARK(BM_StaircaseVsRawPairSearch)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
