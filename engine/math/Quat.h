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
    // The vector turned by this rotation: q * v * q^-1.
    Vec3 Rotate(Vec3 v) const {
        // Most transforms do not turn. Through the identity (and its inverse) the products leave
        // a finite vector as it is but for its zeros, which all come out +0 (each component sums
        // terms with a +0): adding +0 gives the same bits for a fraction of the work.
        if (IsIdentity() && std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))
            return {v.x + 0.0f, v.y + 0.0f, v.z + 0.0f};
        return RotateByProduct(v);
    }
    // Rotate through the two quaternion products, whatever the rotation.
    Vec3 RotateByProduct(Vec3 v) const;
    // No turn written as (0, 0, 0, 1), zeros of either sign (the identity and its inverse).
    bool IsIdentity() const { return x == 0.0f && y == 0.0f && z == 0.0f && w == 1.0f; }

    static constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
    static constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
};

}  // namespace engine
