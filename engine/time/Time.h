#pragma once
#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;  // seconds per physics step
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // seconds; longer frames are cut to this
    double time = 0.0;
    double realTime = 0.0;
    double fixedAccumulator = 0.0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// Game and real time, advanced once per frame by the engine (frame step 1).
// Game time is scaled by the time scale; real time is not. Both advance by the frame delta
// clamped to `maximumDeltaTime`, so a stall or a return from the background does not
// fast-forward the game.
class Time {
public:
    // Seconds of the current frame, scaled; inside a physics step, the physics step.
    static float deltaTime() { return s_.inFixedStep ? s_.fixedDeltaTime : s_.deltaTime; }
    static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
    static float fixedDeltaTime() { return s_.fixedDeltaTime; }
    // Game seconds since the engine started.
    static double time() { return s_.time; }
    // Real seconds since the engine started.
    static double realtimeSinceStartup() { return s_.realTime; }
    static float timeScale() { return s_.timeScale; }
    static void SetTimeScale(float scale) { s_.timeScale = scale < 0.0f ? 0.0f : scale; }
    static float maximumDeltaTime() { return s_.maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds) { s_.maximumDeltaTime = seconds; }
    // Frames begun since the engine started; the first frame is 1.
    static std::uint64_t frameCount() { return s_.frameCount; }
    static bool inFixedStep() { return s_.inFixedStep; }

    // Engine side.
    using State = TimeState;
    static void Reset() { s_ = State{}; }
    // Starts a frame that lasted `realDelta` seconds.
    static void BeginFrame(float realDelta);
    static State& state() { return s_; }

private:
    static inline State s_;
};

}  // namespace engine
