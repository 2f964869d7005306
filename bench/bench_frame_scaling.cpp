// How a whole engine frame (HeadlessDriver::Frame at 40 fps) grows with what a scene holds:
// live platforms (static box colliders, with one trigger moved along them every frame so that
// the physics sync, the trigger tracking and the broadphase all see them), running tweens (each a
// looping yoyo of a transform's local y, owned by it, as the game's tweens are) and routines (each
// waiting for the next frame in a loop). One of the three grows per benchmark, the others stay 0;
// the empty scene is the fixed cost of a frame. scripts/frame-scaling.sh plots the rows.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenService.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

constexpr float kDelta = 1.0f / 40.0f;
constexpr int kWarmUpFrames = 200;

struct Counts {
    int platforms = 0;
    int tweens = 0;
    int routines = 0;
};
Counts g_counts;

// Moves its object along the staircase and back, one step a frame.
class Sweeper : public engine::Component {
public:
    float top = 0.0f;
    void Update() override {
        engine::Vec3 p = transform().GetPosition();
        p.x = p.x > top ? 0.0f : p.x + 0.25f;
        p.y = p.x;
        transform().SetPosition(p);
    }
};

// Runs one routine that waits for the next frame forever.
class Ticker : public engine::Component {
public:
    long long ticks = 0;
    void Start() override { StartCoroutine(Tick()); }

private:
    engine::Routine Tick() {
        for (;;) {
            ++ticks;
            co_await engine::WaitForNextFrame{};
        }
    }
};

// Starts its transform's endless yoyo; a different length per object so that loops end on
// different frames.
class Bobber : public engine::Component {
public:
    float seconds = 1.0f;
    void Start() override {
        engine::tweens::LocalMoveY(transform(), transform().GetLocalPosition().y + 1.0f, seconds)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
};

void BuildScalingScene(engine::Scene& scene) {
    const Counts c = g_counts;
    for (int i = 0; i < c.platforms; ++i) {
        const float at = 2.0f * static_cast<float>(i);
        auto& step = scene.Create({.name = "Platform", .localPosition = {at, at - 1.0f, 0.0f}});
        step.AddComponent<engine::BoxCollider2D>().size = {2.0f, 0.5f};
    }
    auto& wall = scene.Create({.name = "Wall"});
    auto& box = wall.AddComponent<engine::BoxCollider2D>();
    box.size = {0.5f, 4.0f};
    box.isTrigger = true;
    wall.AddComponent<Sweeper>().top = 2.0f * static_cast<float>(c.platforms);
    for (int i = 0; i < c.tweens; ++i) {
        auto& bob = scene.Create({.name = "Bobber", .localPosition = {0.0f, static_cast<float>(i % 64), 0.0f}});
        bob.AddComponent<Bobber>().seconds = 0.5f + 0.01f * static_cast<float>(i % 97);
    }
    for (int i = 0; i < c.routines; ++i) scene.Create({.name = "Ticker"}).AddComponent<Ticker>();
}

void RunFrames(benchmark::State& state, Counts counts) {
    g_counts = counts;
    platform::HeadlessDriver driver(1, 1080, 1920);
    auto& scenes = engine::SceneManager::Current();
    scenes.Register("Scaling", BuildScalingScene);
    scenes.LoadSceneNow("Scaling");
    driver.Frames(kWarmUpFrames, kDelta);
    for (auto _ : state) driver.Frame(kDelta);
    state.counters["tweens_running"] = engine::TweenService::Current().ActiveCount();
    scenes.UnloadAll();
}

void BM_FrameWithPlatforms(benchmark::State& state) { RunFrames(state, {.platforms = static_cast<int>(state.range(0))}); }
void BM_FrameWithTweens(benchmark::State& state) { RunFrames(state, {.tweens = static_cast<int>(state.range(0))}); }
void BM_FrameWithRoutines(benchmark::State& state) { RunFrames(state, {.routines = static_cast<int>(state.range(0))}); }

// 0, then doubling from 25 to 12 800: past every cache level for the larger sizes.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(0);
    for (int n = 25; n <= 12800; n *= 2) b->Arg(n);
}
BENCHMARK(BM_FrameWithPlatforms)->Apply(Sizes);
BENCHMARK(BM_FrameWithTweens)->Apply(Sizes);
BENCHMARK(BM_FrameWithRoutines)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
