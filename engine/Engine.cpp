#include "engine/Engine.h"

#include "engine/ads/VideoAds.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/random/Random.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/ComponentRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {
RoutineScheduler g_routines;
TweenService g_tweens;

void SyncRoutineClock() {
    g_routines.SetTime(Time::time(), Time::realtimeSinceStartup(), Time::frameCount());
}

void QuitScene(Scene& scene) {
    std::vector<Component*> all;
    scene.FindObjectsOfType(all);
    for (Component* c : all) c->OnApplicationQuit();
}
}  // namespace

// Frees a component's routines when it is deactivated or destroyed.
void StopRoutinesOf(Component& c) { g_routines.StopAll(c.GetId()); }

Engine::Engine(std::uint64_t seed) {
    SceneManager::Current().UnloadAll();
    ComponentRunner::Current().Reset();
    g_tweens.KillAll();
    Time::Reset();
    Application::Reset();
    Input::Reset();
    PhysicsWorld::Current().Reset();
    Random::Seed(seed);
    VideoAds::Reset();
    RoutineScheduler::SetCurrent(&g_routines);
    TweenService::SetCurrent(&g_tweens);
    SyncRoutineClock();
}

Engine::~Engine() {
    SceneManager::Current().UnloadAll();
    ComponentRunner::Current().Reset();
    g_tweens.KillAll();
    PhysicsWorld::Current().Reset();
}

void Engine::Frame(float delta) {
    auto& runner = ComponentRunner::Current();
    auto& scenes = SceneManager::Current();
    auto& physics = PhysicsWorld::Current();

    // 1. Time and input.
    Time::BeginFrame(delta);
    Input::BeginFrame();
    CanvasScaler::FollowScreen();  // before touches are hit-tested
    g_tweens.BeginFrame();
    SyncRoutineClock();

    // 2. Physics steps.
    runner.RunStarts();
    auto& t = Time::state();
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
    g_routines.Resume(Time::time(), Time::realtimeSinceStartup(), Time::frameCount());

    // 5. Tweens and delayed calls; a video ad that is showing counts down in real time.
    g_tweens.Advance(Time::state().deltaTime, Time::unscaledDeltaTime());
    VideoAds::Tick(Time::unscaledDeltaTime());

    // 6. LateUpdate.
    runner.RunLateUpdate();

    // 7. Deferred destruction, then a pending load.
    scenes.FlushDestroyed();
    scenes.ApplyPendingLoad();
}

void Engine::Quit() {
    auto& scenes = SceneManager::Current();
    if (Scene* s = scenes.activeScene()) QuitScene(*s);
    QuitScene(scenes.persistentScene());
    Application::Quit();
}

}  // namespace engine
