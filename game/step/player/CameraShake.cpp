/*
 * Jitters a transform around the pose it had at the start, one step per frame, until the intensity
 * runs out. The state is static, so starting another shake replaces the origin and intensity a
 * running one reads.
 */
#include "game/step/player/CameraShake.h"

#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {

constexpr float kRotationFactor = 0.2f;  // rotation offsets per unit of intensity

}  // namespace

engine::Routine CameraShake::Shake(engine::Transform& t, float intensity) {
    // The routine outlives the call that made it, so this reference is tested before each step
    // touches the transform.
    const engine::Ref<engine::Transform> target(&t);
    originPosition = t.GetPosition();
    originRotation = t.GetRotation();
    shakeIntensity = intensity;

    while (shakeIntensity > 0.0f && target) {
        const float i = shakeIntensity;
        t.SetPosition(originPosition + engine::Random::InsideUnitSphere() * i);
        const float r1 = engine::Random::Range(-i, i);
        const float r2 = engine::Random::Range(-i, i);
        const float r3 = engine::Random::Range(-i, i);
        const float r4 = engine::Random::Range(-i, i);
        // At intensity 0.1 each component moves by at most 0.02. Offsets start from the stored
        // origin, so they never add up.
        t.SetRotation({originRotation.x + kRotationFactor * r1, originRotation.y + kRotationFactor * r2,
                       originRotation.z + kRotationFactor * r3, originRotation.w + kRotationFactor * r4});
        shakeIntensity -= shakeDecay;
        co_await engine::WaitForNextFrame{};
    }
}

}  // namespace game
