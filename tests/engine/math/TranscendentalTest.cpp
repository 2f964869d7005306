/*
 * Compares the engine's own float versions of sin, cos, asin, atan2, tanh, exp and exp2 with the C
 * library's double results rounded to float, and allows an error of one unit in the last place.
 * Special inputs and whole powers of two must match exactly. A digest over many results then holds
 * the functions to the same bits on each platform, so even a change within the allowed error makes
 * it fail.
 */
#include "engine/math/Transcendental.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "support/FloatBits.h"

namespace engine {
namespace {

using test_support::Bits;
using test_support::FromBits;

// Distance in units in the last place; both NaN counts as equal, NaN against a number as far.
std::int64_t UlpDistance(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : INT64_MAX;
    // Maps floats to integers in numeric order, so neighbours differ by 1: negative values become
    // minus their magnitude bits. Both zeros map to 0, so a wrong zero sign goes unnoticed here
    // and is left to the special-value test. The largest float and infinity are 1 apart.
    const auto ordered = [](float f) {
        const std::uint32_t b = Bits(f);
        return (b & 0x80000000u) ? -static_cast<std::int64_t>(b & 0x7FFFFFFFu) : static_cast<std::int64_t>(b);
    };
    // Taken in 64 bits, since the distance between large values of opposite sign does not fit in
    // 32.
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

// Inputs: an even sweep over [lo, hi], plus floats spread over every exponent (every
// `stride`-th bit pattern of both signs) that lie in [lo, hi].
std::vector<float> Inputs(float lo, float hi, int steps, std::uint32_t stride) {
    std::vector<float> in;
    // With steps at 0 the sweep is skipped, which also avoids the division by zero. Otherwise both
    // ends are included.
    for (int i = 0; steps > 0 && i <= steps; ++i) in.push_back(lo + (hi - lo) * static_cast<float>(i) / static_cast<float>(steps));
    // Stops below the pattern of infinity, so the inputs are finite. The 64-bit counter cannot
    // wrap, whatever the stride.
    for (std::uint64_t b = 0; b < 0x7F800000u; b += stride) {
        for (float f : {FromBits(static_cast<std::uint32_t>(b)), -FromBits(static_cast<std::uint32_t>(b))}) {
            if (f >= lo && f <= hi) in.push_back(f);
        }
    }
    return in;
}

constexpr float kMax = std::numeric_limits<float>::max();

struct UnaryCase {
    const char* name;
    float (*ours)(float);
    double (*exact)(double);  // the C library's double version, rounded to float as the reference
    float lo, hi;
};

double Exp2Double(double x) { return std::exp2(x); }

TEST(Transcendental, UnaryFunctionsAreWithinOneUlpOfTheCorrectlyRoundedResult) {
    const UnaryCase cases[] = {
        {"Sin", Sin, [](double x) { return std::sin(x); }, -kMax, kMax},
        {"Cos", Cos, [](double x) { return std::cos(x); }, -kMax, kMax},
        {"Asin", Asin, [](double x) { return std::asin(x); }, -1.0f, 1.0f},
        {"Tanh", Tanh, [](double x) { return std::tanh(x); }, -kMax, kMax},
        {"Exp", Exp, [](double x) { return std::exp(x); }, -110.0f, 100.0f},
        {"Exp2", Exp2, Exp2Double, -160.0f, 140.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sweep is cut to 40 on either side because hi - lo for the whole float range would
        // overflow to infinity. Narrower ranges such as Asin's -1 to 1 stay as they are.
        const float sweepLo = std::fmax(c.lo, -40.0f), sweepHi = std::fmin(c.hi, 40.0f);
        std::int64_t worst = 0;
        float worstInput = 0;
        int exact = 0;
        const std::vector<float> inputs = Inputs(sweepLo, sweepHi, 200000, 40009);
        std::vector<float> all = inputs;
        // Covers the full range by bit patterns alone, which brings in the tiny and huge inputs
        // the sweep misses.
        for (float f : Inputs(c.lo, c.hi, 0, 20011)) all.push_back(f);
        for (float x : all) {
            const float reference = static_cast<float>(c.exact(x));
            const std::int64_t d = UlpDistance(c.ours(x), reference);
            exact += d == 0;
            if (d > worst) worst = d, worstInput = x;
        }
        EXPECT_LE(worst, 1) << "at x = " << worstInput;
        // Correctly rounded almost everywhere, not merely close.
        EXPECT_GE(static_cast<double>(exact) / static_cast<double>(all.size()), 0.999) << all.size() << " inputs";
    }
}

TEST(Transcendental, Atan2IsWithinOneUlpOverEveryQuadrantAndMagnitude) {
    std::vector<float> values;
    // The stride skips three exponents at a time with an empty mantissa, adding zeros and powers
    // of two to the 401 sweep values. Every value is then paired with every other, itself
    // included.
    for (float f : Inputs(-8.0f, 8.0f, 400, 0x00800000u * 3)) values.push_back(f);
    std::int64_t worst = 0;
    float worstY = 0, worstX = 0;
    for (float y : values) {
        for (float x : values) {
            const std::int64_t d = UlpDistance(Atan2(y, x), static_cast<float>(std::atan2(double{y}, double{x})));
            if (d > worst) worst = d, worstY = y, worstX = x;
        }
    }
    EXPECT_LE(worst, 1) << "at y = " << worstY << ", x = " << worstX;
}

TEST(Transcendental, SpecialValuesFollowTheIeeeRules) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float pi = 3.14159265358979323846f, halfPi = pi / 2.0f, quarterPi = pi / 4.0f;
    // The inputs near the limits are chosen by rounding: e to the 89th is about 4.5e38, above the
    // largest float, and e to the -104th is about 6.8e-46, less than half the smallest subnormal,
    // so it becomes 0.
    const struct {
        const char* what;
        float got, want;
    } cases[] = {
        {"Sin(0)", Sin(0.0f), 0.0f},
        {"Sin(-0)", Sin(-0.0f), -0.0f},
        {"Sin(smallest subnormal)", Sin(1e-45f), 1e-45f},
        {"Sin(inf)", Sin(inf), nan},
        {"Sin(nan)", Sin(nan), nan},
        {"Cos(0)", Cos(0.0f), 1.0f},
        {"Cos(-inf)", Cos(-inf), nan},
        {"Atan2(+0, +0)", Atan2(0.0f, 0.0f), 0.0f},
        {"Atan2(-0, +0)", Atan2(-0.0f, 0.0f), -0.0f},
        {"Atan2(+0, -0)", Atan2(0.0f, -0.0f), pi},
        {"Atan2(-0, -0)", Atan2(-0.0f, -0.0f), -pi},
        {"Atan2(-0, -1)", Atan2(-0.0f, -1.0f), -pi},
        {"Atan2(1, 0)", Atan2(1.0f, 0.0f), halfPi},
        {"Atan2(-1, -0)", Atan2(-1.0f, -0.0f), -halfPi},
        {"Atan2(inf, inf)", Atan2(inf, inf), quarterPi},
        {"Atan2(inf, -inf)", Atan2(inf, -inf), 3.0f * quarterPi},
        {"Atan2(-1, inf)", Atan2(-1.0f, inf), -0.0f},
        {"Atan2(1, -inf)", Atan2(1.0f, -inf), pi},
        {"Atan2(-inf, 5)", Atan2(-inf, 5.0f), -halfPi},
        {"Atan2(max, min)", Atan2(kMax, 1e-45f), halfPi},
        {"Atan2(nan, 1)", Atan2(nan, 1.0f), nan},
        {"Asin(1)", Asin(1.0f), halfPi},
        {"Asin(-1)", Asin(-1.0f), -halfPi},
        {"Asin(-0)", Asin(-0.0f), -0.0f},
        {"Asin(1.0000001)", Asin(1.0000001f), nan},
        {"Asin(-inf)", Asin(-inf), nan},
        {"Tanh(-0)", Tanh(-0.0f), -0.0f},
        {"Tanh(inf)", Tanh(inf), 1.0f},
        {"Tanh(-inf)", Tanh(-inf), -1.0f},
        {"Tanh(nan)", Tanh(nan), nan},
        {"Exp(0)", Exp(0.0f), 1.0f},
        {"Exp(-inf)", Exp(-inf), 0.0f},
        {"Exp(inf)", Exp(inf), inf},
        {"Exp(89)", Exp(89.0f), inf},
        {"Exp(-104)", Exp(-104.0f), 0.0f},
        {"Exp(nan)", Exp(nan), nan},
        {"Exp2(10)", Exp2(10.0f), 1024.0f},
        {"Exp2(-149)", Exp2(-149.0f), 1e-45f},
        {"Exp2(-3)", Exp2(-3.0f), 0.125f},
        {"Exp2(128)", Exp2(128.0f), inf},
        {"Exp2(-inf)", Exp2(-inf), 0.0f},
        {"Exp2(nan)", Exp2(nan), nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A NaN matches nothing by comparison and may carry different bits, so it is only tested
        // for being one. The rest are compared by bits, which tells -0 from 0.
        if (std::isnan(c.want)) {
            EXPECT_TRUE(std::isnan(c.got)) << c.got;
        } else {
            EXPECT_EQ(Bits(c.got), Bits(c.want)) << c.got << " instead of " << c.want;
        }
    }
}

TEST(Transcendental, WholePowersOfTwoAreExact) {
    // Runs from the smallest subnormal to the largest power of two a float can hold; 128 would
    // already be infinity.
    for (int k = -149; k <= 127; ++k) {
        EXPECT_EQ(Exp2(static_cast<float>(k)), std::ldexp(1.0f, k)) << k;
    }
}

// The point of these functions: the same bits on every platform. The suites run natively and,
// built with em++, under node; both must produce this digest of a million results.
TEST(Transcendental, ResultsAreTheSameBitsOnEveryPlatform) {
    std::uint64_t digest = 1469598103934665603u;  // FNV-1a over the result bits
    const auto mix = [&digest](float f) {
        const std::uint32_t b = Bits(f);
        // Takes the bytes from the lowest up by shifting, so the digest does not depend on the
        // machine's byte order.
        for (int i = 0; i < 4; ++i) {
            digest ^= (b >> (8 * i)) & 0xFFu;
            digest *= 1099511628211u;
        }
    };
    for (std::uint32_t b = 0; b < 0x7F800000u; b += 12007) {
        // Flipping the top bit makes y the negative of x.
        const float x = FromBits(b), y = FromBits(b ^ 0x80000000u);
        mix(Sin(x));
        mix(Cos(y));
        mix(Tanh(y));
        mix(Atan2(x, y - 1.0f));
    }
    for (int i = 0; i <= 100000; ++i) {
        // t runs from -20 to 20, so t / 20 stays within Asin's domain and t * 3 spans -60 to 60
        // for Exp2.
        const float t = -20.0f + 40.0f * static_cast<float>(i) / 100000.0f;
        mix(Sin(t));
        mix(Cos(t));
        mix(Asin(t / 20.0f));
        mix(Exp(t));
        mix(Exp2(t * 3.0f));
    }
    // The digest depends on the inputs and the order of the mix calls as well as on the results,
    // so altering either loop changes it too.
    EXPECT_EQ(digest, 779426346039577091u);
}

}  // namespace
}  // namespace engine
