#pragma once
// Tweens of transforms and cameras. Each is keyed by its target (the Transform or Camera),
// so TweenService::Kill(&transform) ends them, and owned by it, so they end silently when the
// target is destroyed. All go through TweenService::Current().
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class Camera;

// How a rotation tween reaches its end angle.
enum class RotateMode {
    Fast,           // the shortest way round
    FastBeyond360,  // exactly the angles given: 0 -> 360 is a full turn
};

namespace tweens {

Tween Move(Transform& t, Vec3 end, float duration);
Tween MoveX(Transform& t, float end, float duration);
Tween MoveY(Transform& t, float end, float duration);
Tween LocalMove(Transform& t, Vec3 end, float duration);
Tween LocalMoveX(Transform& t, float end, float duration);
Tween LocalMoveY(Transform& t, float end, float duration);
Tween Scale(Transform& t, Vec3 end, float duration);  // local scale
// Local rotation about z to `endDegrees`.
Tween LocalRotateZ(Transform& t, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
// Shakes the local position around where it is; ends exactly there.
Tween ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);

Tween OrthoSize(Camera& camera, float end, float duration);
Tween BackgroundColor(Camera& camera, Color end, float duration);

}  // namespace tweens
}  // namespace engine
