/*
 * Describes each animatable value of a transform or camera as a pair of functions that read and
 * write it as plain floats, and starts tweens on them. The public functions pick a property and
 * hand it with the target to the current TweenService, then set the target's id as owner. Writes
 * go through the transform's setters, so world caches are marked dirty as with a direct call.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace engine::tweens {
namespace {

// The property functions get their target as an untyped pointer, and these casts check nothing at
// run time. A property must therefore be started only on the type it was written for: T for
// transforms, C for cameras.
Transform& T(void* p) { return *static_cast<Transform*>(p); }
Camera& C(void* p) { return *static_cast<Camera*>(p); }

// The last number is how many floats the pair exchanges and has to match what the two functions
// read and write. Each write converts a world position through the parent as it stands then, so
// the path stays in world space while the parent moves.
constexpr TweenProperty kPosition{
    [](void* p, float* out) { TweenValue<Vec3>::ToFloats(T(p).GetPosition(), out); },
    [](void* p, const float* in) { T(p).SetPosition(TweenValue<Vec3>::FromFloats(in)); }, 3};
// The other coordinates are read afresh at each write, so a change made to y or z during the tween
// is kept.
constexpr TweenProperty kPositionX{[](void* p, float* out) { out[0] = T(p).GetPosition().x; },
                                   [](void* p, const float* in) { T(p).SetPositionX(in[0]); }, 1};
constexpr TweenProperty kPositionY{[](void* p, float* out) { out[0] = T(p).GetPosition().y; },
                                   [](void* p, const float* in) { T(p).SetPositionY(in[0]); }, 1};
constexpr TweenProperty kLocalPosition{
    [](void* p, float* out) { TweenValue<Vec3>::ToFloats(T(p).GetLocalPosition(), out); },
    [](void* p, const float* in) { T(p).SetLocalPosition(TweenValue<Vec3>::FromFloats(in)); }, 3};
constexpr TweenProperty kLocalX{[](void* p, float* out) { out[0] = T(p).GetLocalPosition().x; },
                                [](void* p, const float* in) {
                                    Vec3 v = T(p).GetLocalPosition();
                                    v.x = in[0];
                                    T(p).SetLocalPosition(v);
                                },
                                1};
constexpr TweenProperty kLocalY{[](void* p, float* out) { out[0] = T(p).GetLocalPosition().y; },
                                [](void* p, const float* in) {
                                    Vec3 v = T(p).GetLocalPosition();
                                    v.y = in[0];
                                    T(p).SetLocalPosition(v);
                                },
                                1};
constexpr TweenProperty kLocalScale{
    [](void* p, float* out) { TweenValue<Vec3>::ToFloats(T(p).GetLocalScale(), out); },
    [](void* p, const float* in) { T(p).SetLocalScale(TweenValue<Vec3>::FromFloats(in)); }, 3};
// The angle is driven as a plain number so that turns beyond 360 degrees are kept.
constexpr TweenProperty kLocalEulerZ{[](void* p, float* out) { out[0] = T(p).GetLocalEulerZ(); },
                                     [](void* p, const float* in) { T(p).SetLocalEulerZ(in[0]); }, 1};
constexpr TweenProperty kOrthoSize{[](void* p, float* out) { out[0] = C(p).orthographicSize; },
                                   [](void* p, const float* in) { C(p).orthographicSize = in[0]; }, 1};
constexpr TweenProperty kBackground{
    [](void* p, float* out) { TweenValue<Color>::ToFloats(C(p).backgroundColor, out); },
    [](void* p, const float* in) { C(p).backgroundColor = TweenValue<Color>::FromFloats(in); }, 4};

// Component& accepts transforms and cameras alike, so the compiler does not catch a property
// paired with the wrong kind of target.
template <class V>
Tween Start(const TweenProperty& prop, Component& target, const V& end, float duration) {
    return TweenService::Current().To(prop, &target, end, duration).SetOwner(target.GetId());
}

}  // namespace

Tween Move(Transform& t, Vec3 end, float d) { return Start(kPosition, t, end, d); }
Tween MoveX(Transform& t, float end, float d) { return Start(kPositionX, t, end, d); }
Tween MoveY(Transform& t, float end, float d) { return Start(kPositionY, t, end, d); }
Tween LocalMove(Transform& t, Vec3 end, float d) { return Start(kLocalPosition, t, end, d); }
Tween LocalMoveX(Transform& t, float end, float d) { return Start(kLocalX, t, end, d); }
Tween LocalMoveY(Transform& t, float end, float d) { return Start(kLocalY, t, end, d); }
Tween Scale(Transform& t, Vec3 end, float d) { return Start(kLocalScale, t, end, d); }

// The start angle is read here, at the call, because the Fast end is worked out from it. In Fast
// mode 0 to 360 leaves a delta of 0 and no turn; the other mode passes the end on unchanged.
Tween LocalRotateZ(Transform& t, float endDegrees, float d, RotateMode mode) {
    float start = t.GetLocalEulerZ();
    if (mode == RotateMode::Fast) {
        // Bring the end within half a turn of the start.
        float delta = std::fmod(endDegrees - start, 360.0f);
        // fmod keeps the sign of the difference, so delta lies between -360 and 360. From 350 to
        // 10 it is -340, which becomes 20 and an end of 370; from 10 to 350 it is 340, which
        // becomes -20 and an end of -10. Exactly half a turn keeps its direction.
        if (delta > 180.0f) delta -= 360.0f;
        if (delta < -180.0f) delta += 360.0f;
        endDegrees = start + delta;
    }
    return TweenService::Current().FromTo(kLocalEulerZ, &t, start, endDegrees, d).SetOwner(t.GetId());
}

// Works on the local position, so the shake travels with a moving parent, and a parent scaled by 2
// doubles its size in the world.
Tween ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return TweenService::Current()
        .Shake(kLocalPosition, &t, duration, strength, vibrato, randomness, fadeOut)
        .SetOwner(t.GetId());
}

Tween OrthoSize(Camera& camera, float end, float d) { return Start(kOrthoSize, camera, end, d); }
Tween BackgroundColor(Camera& camera, Color end, float d) { return Start(kBackground, camera, end, d); }

}  // namespace engine::tweens
