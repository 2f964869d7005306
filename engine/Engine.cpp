#include "engine/Engine.h"

#include "engine/ads/VideoAds.h"
#include "engine/detail/EngineState.h"
#include "engine/random/Random.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {

// The engine steps its own scheduler and tween service (a test may install others and step
// them itself).
void SyncRoutineClock(detail::EngineState& s) { s.ownRoutines.SetTime(s.time.time, s.time.realTime, s.time.frameCount); }

void QuitScene(Scene& scene) {
    std::vector<Component*> all;
    scene.FindObjectsOfType(all);
    for (Component* c : all) c->OnApplicationQuit();
}

// Empties the scenes and lists of the state about to be replaced, while it still answers, so
// that what its objects do as they go (OnDisable, OnDestroy) reaches the state they live in.
void TearDown(detail::EngineState& s) {
    s.scenes.UnloadAll();
    s.components.Reset();
    s.ownTweens.KillAll();
    s.physics.Reset();
}

}  // namespace

Engine::Engine(std::uint64_t seed) : state_(std::make_unique<detail::EngineState>()) {
    // What was built while no engine ran (or by an engine still standing) goes first, while
    // the state it lives in still answers.
    TearDown(detail::State());
    detail::Run(*state_);
    Random::Seed(seed);
    SyncRoutineClock(*state_);
}

Engine::~Engine() {
    TearDown(detail::State());
    detail::StopRunning();  // a fresh dormant state answers before this one is destroyed
}

void Engine::Frame(float delta) {
    detail::EngineState& s = detail::State();
    auto& runner = s.components;
    auto& scenes = s.scenes;
    auto& physics = s.physics;
    TweenService& tweens = s.ownTweens;

    // 1. Time and input.
    detail::BeginTimeFrame(s.time, delta);
    detail::InputFrame::Begin();
    CanvasScaler::FollowScreen();  // before touches are hit-tested
    tweens.BeginFrame();
    SyncRoutineClock(s);

    // 2. Physics steps.
    runner.RunStarts();
    TimeState& t = s.time;
    while (t.fixedAccumulator >= t.fixedDeltaTime - 1e-7) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.inFixedStep = true;
        runner.RunFixedUpdate();
        physics.Step(t.fixedDeltaTime);
        physics.DispatchContacts();
        t.inFixedStep = false;
    }

    // 3. Start and Update.
    runner.RunStarts();
    runner.RunUpdate();

    // 4. Frame routines.
    s.ownRoutines.Resume(t.time, t.realTime, t.frameCount);

    // 5. Tweens and delayed calls; a video ad that is showing counts down in real time.
    tweens.Advance(t.deltaTime, t.unscaledDeltaTime);
    VideoAds::Tick(t.unscaledDeltaTime);

    // 6. LateUpdate.
    runner.RunLateUpdate();

    // 7. Deferred destruction, then a pending load.
    scenes.FlushDestroyed();
    scenes.ApplyPendingLoad();
}

void Engine::Quit() {
    auto& scenes = detail::State().scenes;
    if (Scene* s = scenes.activeScene()) QuitScene(*s);
    QuitScene(scenes.persistentScene());
    Application::Quit();
}

}  // namespace engine
