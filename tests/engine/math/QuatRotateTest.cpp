#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Quat.h"
#include "support/FloatBits.h"

namespace engine {
namespace {

using test_support::Bits;

// The same float, NaN matching any NaN.
bool SameFloat(float a, float b) {
    return std::isnan(a) ? std::isnan(b) : Bits(a) == Bits(b);
}

// The identity's shortcut must give the bits the quaternion products give, with the identity's
// zeros of either sign (its inverse has -0s) and every kind of vector component: zeros of both
// signs, subnormals, ordinary and huge values, infinities and NaN.
TEST(QuatRotate, IdentityGivesTheProductsBits) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kTiny = std::numeric_limits<float>::denorm_min();
    const float values[] = {0.0f,    -0.0f, kTiny, -kTiny, 1e-30f,
                            -1e-30f, 0.1f,  -2.5f, 7.0f,   1e30f,
                            -kMax,   kMax,  kInf,  -kInf,  std::numeric_limits<float>::quiet_NaN()};
    for (int signs = 0; signs < 8; ++signs) {
        const Quat identity{signs & 1 ? -0.0f : 0.0f, signs & 2 ? -0.0f : 0.0f, signs & 4 ? -0.0f : 0.0f,
                            1.0f};
        ASSERT_TRUE(identity.IsIdentity());
        for (float x : values)
            for (float y : values)
                for (float z : values) {
                    const Vec3 v{x, y, z};
                    const Vec3 fast = identity.Rotate(v);
                    const Vec3 full = identity.RotateByProduct(v);
                    EXPECT_TRUE(SameFloat(fast.x, full.x) && SameFloat(fast.y, full.y) &&
                                SameFloat(fast.z, full.z))
                        << "(" << x << ", " << y << ", " << z << ") -> (" << fast.x << ", " << fast.y << ", "
                        << fast.z << ") instead of (" << full.x << ", " << full.y << ", " << full.z
                        << ") with signs " << signs;
                }
    }
}

// Only (0, 0, 0, 1) takes the shortcut: a no-turn written as w = -1, or any turn, goes through
// the products.
TEST(QuatRotate, OnlyZerosAndAPositiveOneAreTheIdentity) {
    const struct {
        Quat q;
        bool identity;
    } cases[] = {
        {Quat{}, true},
        {Quat::FromEulerZ(0.0f), true},
        {Quat{}.Inverse(), true},
        {Quat{0.0f, 0.0f, 0.0f, -1.0f}, false},
        {Quat{0.0f, 0.0f, 1e-30f, 1.0f}, false},
        {Quat::FromEulerZ(90.0f), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.q.IsIdentity(), c.identity) << c.q.x << " " << c.q.y << " " << c.q.z << " " << c.q.w;
}

}  // namespace
}  // namespace engine
