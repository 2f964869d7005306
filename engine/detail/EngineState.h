#pragma once
#include <vector>

#include "engine/ads/SimulatedAdService.h"
#include "engine/ads/VideoAdService.h"
#include "engine/audio/AudioBackend.h"
#include "engine/detail/ComponentRunner.h"
#include "engine/input/Input.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/detail/UiHits.h"

namespace engine {

class Canvas;
class CanvasScaler;

namespace detail {

// Everything the engine keeps while it runs, in one place: the static facades the game calls
// (SceneManager::Current(), Time, Input, Screen, Random, Physics2D, the tween service,
// Preferences, VideoAds, AudioBackend, Application, ...) all read and write the running one.
// Each Engine owns one, made fresh with it and destroyed with it, the way a graphics library
// keeps one state struct behind its setup and shutdown calls.
//
// Between engines (before the first, after the last) a dormant state answers in its place, so
// that code outside a running engine (scene and template registration, a test that builds
// objects by hand, objects destroyed at exit) still has somewhere to report to.
//
// What outlives an engine stays out of it: the registry of scene builders, the templates, the
// object registry, static events and the log are the process's.
struct EngineState {
    EngineState();
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;

    SceneManager scenes;          // the loaded and the persistent scene
    ComponentRunner components;   // lifecycle dispatch and the per-frame lists
    PhysicsWorld physics;
    RoutineScheduler ownRoutines;
    TweenService ownTweens;
    TimeState time;
    Input::State input;
    Screen::State screen;
    Random::State random;
    ApplicationState application;
    std::vector<Canvas*> enabledCanvases;
    std::vector<CanvasScaler*> canvasScalers;
    UiHits uiHits;  // the frame's touch targets, for the buttons' looks

    // Services a front end or a test installs; while none is, the built-in one below answers.
    RoutineScheduler* routines = &ownRoutines;  // may be set to null (a test's own scheduler gone)
    TweenService* tweens = nullptr;
    Preferences* preferences = nullptr;
    AudioBackend* audio = nullptr;
    VideoAdService* ads = nullptr;
    Preferences memoryPreferences;  // in memory, fresh with each engine
    AudioBackend silentAudio;
    SimulatedAdService simulatedAds;
};

// The state that answers: the running engine's, or the dormant one. Inline: every facade call
// goes through it.
extern EngineState* g_state;  // null until the first use or the first engine
EngineState& DormantState();  // makes the dormant state on first use and has it answer
inline EngineState& State() {
    EngineState* state = g_state;
    return state ? *state : DormantState();
}
// Engine setup: `state` (the engine's own, fresh) answers from now on. The caller has emptied
// the scenes of the state that answered before.
void Run(EngineState& state);
// Engine shutdown: a fresh dormant state answers from now on, so nothing the engine's game
// changed reaches what runs next; the engine's own state is destroyed after this.
void StopRunning();

}  // namespace detail
}  // namespace engine
