#pragma once
#include <cstdint>

namespace engine {

// The engine's frame driver: one instance runs the game (the desktop front end, the headless
// runner or a test). Constructing it resets every engine service to a clean start.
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
};

}  // namespace engine
