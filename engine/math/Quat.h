#pragma once
#include <cmath>

#include "engine/math/Transcendental.h"
#include "engine/math/Vec3.h"

namespace engine {

// A unit quaternion. The game only turns about z, hence the Euler-z helpers.
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat Identity() { return {}; }
    // Rotation of `degrees` about the z axis (counter-clockwise seen from the camera).
    static Quat FromEulerZ(float degrees) {
        const float half = degrees * 0.5f * kDegToRad;
        return {0.0f, 0.0f, Sin(half), Cos(half)};
    }
    static Quat FromEuler(Vec3 degrees);
    // Euler angles in degrees, each in [0, 360).
    Vec3 Euler() const;
    // Angle about z in degrees, in [0, 360).
    float EulerZ() const { return Euler().z; }

    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Vec3 Rotate(Vec3 v) const;

    static constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
    static constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
};

}  // namespace engine
