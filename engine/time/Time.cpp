#include "engine/time/Time.h"

namespace engine {

void Time::BeginFrame(float realDelta) {
    float dt = realDelta < 0.0f ? 0.0f : realDelta;
    if (dt > s_.maximumDeltaTime) dt = s_.maximumDeltaTime;
    s_.unscaledDeltaTime = dt;
    s_.deltaTime = dt * s_.timeScale;
    s_.time += s_.deltaTime;
    s_.realTime += dt;
    s_.fixedAccumulator += s_.deltaTime;
    ++s_.frameCount;
}

}  // namespace engine
