#pragma once
#include <cstdint>

namespace engine {

// The clock's state, part of the engine's state.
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
    static float deltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime; }
    static float unscaledDeltaTime() { return S().unscaledDeltaTime; }
    static float fixedDeltaTime() { return S().fixedDeltaTime; }
    // Game seconds since the engine started.
    static double time() { return S().time; }
    // Real seconds since the engine started.
    static double realtimeSinceStartup() { return S().realTime; }
    static float timeScale() { return S().timeScale; }
    static void SetTimeScale(float scale) { S().timeScale = scale < 0.0f ? 0.0f : scale; }
    static float maximumDeltaTime() { return S().maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds) { S().maximumDeltaTime = seconds; }
    // Frames begun since the engine started; the first frame is 1.
    static std::uint64_t frameCount() { return S().frameCount; }
    static bool inFixedStep() { return S().inFixedStep; }

private:
    static TimeState& S();  // the running engine's (engine/detail/EngineState.h)
};

namespace detail {
// Starts a frame that lasted `realDelta` seconds (frame step 1).
void BeginTimeFrame(TimeState& time, float realDelta);
}  // namespace detail

}  // namespace engine
