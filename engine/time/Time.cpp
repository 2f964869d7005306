/*
 * Advances the clock by one frame and connects Time's accessors to the running engine's state.
 */
#include "engine/time/Time.h"

#include "engine/detail/EngineState.h"

namespace engine {

TimeState& Time::S() { return detail::State().time; }

void detail::BeginTimeFrame(TimeState& s_, float realDelta) {
    float dt = realDelta < 0.0f ? 0.0f : realDelta;
    if (dt > s_.maximumDeltaTime) dt = s_.maximumDeltaTime;
    s_.unscaledDeltaTime = dt;
    s_.deltaTime = dt * s_.timeScale;
    s_.time += s_.deltaTime;
    s_.realTime += dt;
    // Scaled time is accumulated, so at time scale 0 nothing is added.
    s_.fixedAccumulator += s_.deltaTime;
    ++s_.frameCount;
}

}  // namespace engine
