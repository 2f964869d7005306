/*
 * Converts between Euler angles in degrees and quaternions, and rotates vectors by the full
 * product. Both directions assume the same y * x * z order.
 */
#include "engine/math/Quat.h"
#include "engine/math/Transcendental.h"

namespace engine {
namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative such as -1e-6 rounds to exactly 360 when 360 is added; this brings it back
    // to 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quat Quat::FromEuler(Vec3 degrees) {
    // Applied z, then x, then y (the usual order for a y-up world).
    const Quat qx{Sin(degrees.x * 0.5f * kDegToRad), 0.0f, 0.0f, Cos(degrees.x * 0.5f * kDegToRad)};
    const Quat qy{0.0f, Sin(degrees.y * 0.5f * kDegToRad), 0.0f, Cos(degrees.y * 0.5f * kDegToRad)};
    const Quat qz = FromEulerZ(degrees.z);
    return qy * qx * qz;
}

Vec3 Quat::Euler() const {
    const float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where Asin returns NaN, so it is pinned to 90
    // degrees.
    float ex = std::fabs(sinX) >= 1.0f ? std::copysign(90.0f, sinX) : Asin(sinX) * kRadToDeg;
    float ey = Atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
    float ez = Atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Vec3 Quat::RotateByProduct(Vec3 v) const {
    const Quat p{v.x, v.y, v.z, 0.0f};
    const Quat r = (*this) * p * Inverse();
    return {r.x, r.y, r.z};
}

}  // namespace engine
