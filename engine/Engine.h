#pragma once
#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
struct EngineState;
}

// The engine's frame driver: one instance runs the game (the desktop front end, the headless
// runner or a test). It owns everything the engine keeps while it runs (detail::EngineState:
// scenes, physics, time, input, the random generator, the screen's size, the installed
// services), made fresh when it is constructed; the static facades (SceneManager::Current(),
// Time, Input, Screen, Random, ...) answer from it while it lives. One engine runs at a time:
// constructing one empties the state that answered before (the dormant one between engines),
// and once it is destroyed a fresh dormant state answers.
//
// One frame, in this order (Frame):
//   1. time advances (delta clamped to Time::maximumDeltaTime, times the time scale; real
//      time unscaled); queued input is applied, so this frame's touches are current; canvases
//      with a CanvasScaler follow the screen's size;
//   2. pending Starts; then as many physics steps as the accumulated game time allows, each:
//      FixedUpdate of all, the physics world step, the contacts that began dispatched one by one;
//   3. pending Starts, then Update;
//   4. frame routines resume (next-frame waits, then timed waits that are due);
//   5. tweens and delayed calls advance (game-time ones by the scaled delta, real-time ones by
//      the real delta); a video ad that is showing counts down in real time;
//   6. LateUpdate;
//   7. deferred destruction, then a pending scene load;
//   8. (the front end draws, after Frame returns).
class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame that lasted `delta` real seconds.
    void Frame(float delta);
    // Sends the quit notification to every live component.
    void Quit();

private:
    std::unique_ptr<detail::EngineState> state_;
};

}  // namespace engine
