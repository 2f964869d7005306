#pragma once
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/routines/Routine.h"

namespace engine {
class Transform;
}

namespace game {

// A short, decaying shake of a transform (the main camera's at a game over). The caller runs
// the returned routine as one of its own, so stopping its routines stops the shake.
//
// The shake counts frames, not seconds: each frame the intensity drops by shakeDecay, and the
// routine ends at the first step that finds it at 0 or less (51 shaken frames from 0.1, 150
// from 0.3, in float arithmetic). Its state is shared: two shakes at once share one origin and
// one intensity, each lowering it once per frame.
class CameraShake {
public:
    static inline engine::Vec3 originPosition;  // world position of the target when the shake began
    static inline engine::Quat originRotation;  // world rotation of the target when the shake began
    static inline float shakeDecay = 0.002f;    // intensity lost per frame
    static inline float shakeIntensity = 0.0f;  // world units; the shake runs while it is above 0

    // A routine that shakes `t`, starting at `intensity`. Nothing happens until it is started;
    // its first step runs in the frame it is started. Each step puts `t` at the origin plus a
    // random point of the unit ball times the intensity, and its rotation at the origin's plus
    // four independent offsets within +-0.2 x intensity (not renormalised: the offsets are
    // small, and the rotation's components stay within that bound of the origin's). At the
    // end nothing is restored. It also ends if `t` is destroyed.
    static engine::Routine Shake(engine::Transform& t, float intensity = 0.3f);
};

}  // namespace game
