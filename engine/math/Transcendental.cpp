#include "engine/math/Transcendental.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// Everything below is double arithmetic whose every step IEEE rounds the same way everywhere; a
// fused multiply-add would round differently, so the build passes -ffp-contract=off.

namespace engine {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kLn2 = 0.6931471805599453;
// ln 2 split so that k * kLn2Hi is exact for every |k| < 2^21.
constexpr double kLn2Hi = 0.6931471803691238;
constexpr double kLn2Lo = 1.9082149292705877e-10;
constexpr double kInvLn2 = 1.4426950408889634;

// --- sine and cosine ------------------------------------------------------------------------

// The bits of 2/pi after the binary point, 32 a word: enough for the largest float.
constexpr std::uint32_t kTwoOverPi[] = {0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599,
                                        0x3C439041, 0xFE5163AB, 0xDEBBC561, 0xB7246E3A};

// 32 bits of 2/pi starting at bit `index` (bit 1 is the first after the binary point); the bits
// before bit 1 are zeros.
std::uint32_t TwoOverPiBits(int index) {
    if (index <= -31) return 0;
    if (index < 1) return TwoOverPiBits(1) >> (1 - index);
    const int word = (index - 1) / 32;
    const int offset = (index - 1) % 32;
    const std::uint64_t pair = (std::uint64_t{kTwoOverPi[word]} << 32) | kTwoOverPi[word + 1];
    return static_cast<std::uint32_t>((pair << offset) >> 32);
}

// Reduces a finite x >= pi/4 exactly (Payne and Hanek): x = (n + f) * pi/2 with |f| <= 1/2;
// returns n mod 4 and sets rest = f * pi/2. x = m * 2^e with m a 24-bit integer, so
// x * 2/pi mod 4 needs only the bits of 2/pi from bit e - 1 on; 96 of them leave over 60
// correct bits in f for every float.
int ReduceLarge(float x, double& rest) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const std::uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
    const int e = static_cast<int>((bits >> 23) & 0xFFu) - 150;
    const int first = e - 1;
    const std::uint64_t p0 = m * TwoOverPiBits(first);
    const std::uint64_t p1 = m * TwoOverPiBits(first + 32);
    const std::uint64_t p2 = m * TwoOverPiBits(first + 64);
    // The 120-bit product hi * 2^64 + lo, whose value over 2^94 is x * 2/pi mod 4.
    const std::uint64_t lo = p2 + (p1 << 32);
    const std::uint64_t hi = p0 + (p1 >> 32) + (lo < p2 ? 1 : 0);
    int quadrant = static_cast<int>((hi >> 30) & 3u);
    const std::uint64_t fraction = (hi << 34) | (lo >> 30);  // f in units of 2^-64
    // A fraction of one half or more rounds up to the next quadrant and leaves a negative rest.
    if (fraction >> 63) quadrant = (quadrant + 1) & 3;
    const auto signedFraction = static_cast<std::int64_t>(fraction);
    rest = static_cast<double>(signedFraction) * 0x1p-64 * kHalfPi;
    return quadrant;
}

// x = n * pi/2 + rest with |rest| <= pi/4 (a hair more at the boundaries); returns n mod 4.
int Reduce(float x, double& rest) {
    const float magnitude = std::fabs(x);
    if (magnitude <= static_cast<float>(kQuarterPi)) {
        rest = x;
        return 0;
    }
    double r = 0.0;
    const int quadrant = ReduceLarge(magnitude, r);
    if (x < 0.0f) {
        rest = -r;
        return (4 - quadrant) & 3;
    }
    rest = r;
    return quadrant;
}

// Taylor series on |r| <= pi/4 + a hair: the first omitted terms are below 1e-16 relative.
double SinKernel(double r) {
    const double z = r * r;
    const double p = -1.0 / 6.0 + z * (1.0 / 120.0 + z * (-1.0 / 5040.0 + z * (1.0 / 362880.0 +
                     z * (-1.0 / 39916800.0 + z * (1.0 / 6227020800.0 + z * (-1.0 / 1307674368000.0))))));
    return r + r * z * p;
}

double CosKernel(double r) {
    const double z = r * r;
    const double p = -1.0 / 2.0 + z * (1.0 / 24.0 + z * (-1.0 / 720.0 + z * (1.0 / 40320.0 +
                     z * (-1.0 / 3628800.0 + z * (1.0 / 479001600.0 + z * (-1.0 / 87178291200.0 +
                     z * (1.0 / 20922789888000.0)))))));
    return 1.0 + z * p;
}

// --- arc tangent ----------------------------------------------------------------------------

// atan(j / 8) for j = 0..8.
constexpr double kAtanEighths[] = {0.0,
                                   0.12435499454676144,
                                   0.24497866312686414,
                                   0.35877067027057225,
                                   0.4636476090008061,
                                   0.5585993153435624,
                                   0.6435011087932844,
                                   0.7188299996216245,
                                   0.7853981633974483};

// atan(t) for 0 <= t <= 1: atan(t) = atan(c) + atan((t - c) / (1 + t c)) with c the nearest
// eighth, which leaves |u| <= 1/16 for the series.
double AtanUnit(double t) {
    const int j = static_cast<int>(t * 8.0 + 0.5);
    const double c = j / 8.0;
    const double u = (t - c) / (1.0 + t * c);
    const double z = u * u;
    const double p = -1.0 / 3.0 + z * (1.0 / 5.0 + z * (-1.0 / 7.0 + z * (1.0 / 9.0 + z * (-1.0 / 11.0 +
                     z * (1.0 / 13.0)))));
    return kAtanEighths[j] + (u + u * z * p);
}

// atan(t) for t >= 0 (t may be infinite).
double AtanPositive(double t) {
    if (t <= 1.0) return AtanUnit(t);
    return kHalfPi - AtanUnit(1.0 / t);
}

// --- exponentials ---------------------------------------------------------------------------

// e^d: d = k ln 2 + r with |r| <= ln 2 / 2, e^r by its series, times 2^k exactly.
double ExpDouble(double d) {
    if (std::isnan(d)) return d;
    if (d > 710.0) return std::numeric_limits<double>::infinity();
    if (d < -746.0) return 0.0;
    const double k = std::floor(d * kInvLn2 + 0.5);
    const double r = (d - k * kLn2Hi) - k * kLn2Lo;
    const double p = 1.0 + r * (1.0 + r * (1.0 / 2.0 + r * (1.0 / 6.0 + r * (1.0 / 24.0 + r * (1.0 / 120.0 +
                     r * (1.0 / 720.0 + r * (1.0 / 5040.0 + r * (1.0 / 40320.0 + r * (1.0 / 362880.0 +
                     r * (1.0 / 3628800.0 + r * (1.0 / 39916800.0 + r * (1.0 / 479001600.0 +
                     r * (1.0 / 6227020800.0)))))))))))));
    return std::ldexp(p, static_cast<int>(k));
}

// e^d - 1 for |d| <= 1/2, by its series (no cancellation for small d).
double ExpMinusOneSmall(double d) {
    return d * (1.0 + d * (1.0 / 2.0 + d * (1.0 / 6.0 + d * (1.0 / 24.0 + d * (1.0 / 120.0 + d * (1.0 / 720.0 +
           d * (1.0 / 5040.0 + d * (1.0 / 40320.0 + d * (1.0 / 362880.0 + d * (1.0 / 3628800.0 +
           d * (1.0 / 39916800.0 + d * (1.0 / 479001600.0 + d * (1.0 / 6227020800.0 +
           d * (1.0 / 87178291200.0))))))))))))));
}

}  // namespace

float Sin(float radians) {
    if (!std::isfinite(radians)) return radians - radians;  // NaN, for infinities too
    if (radians == 0.0f) return radians;                      // keeps the sign of -0
    double r = 0.0;
    switch (Reduce(radians, r)) {
        case 0: return static_cast<float>(SinKernel(r));
        case 1: return static_cast<float>(CosKernel(r));
        case 2: return static_cast<float>(-SinKernel(r));
        default: return static_cast<float>(-CosKernel(r));
    }
}

float Cos(float radians) {
    if (!std::isfinite(radians)) return radians - radians;
    double r = 0.0;
    switch (Reduce(radians, r)) {
        case 0: return static_cast<float>(CosKernel(r));
        case 1: return static_cast<float>(-SinKernel(r));
        case 2: return static_cast<float>(-CosKernel(r));
        default: return static_cast<float>(SinKernel(r));
    }
}

float Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const bool negativeX = std::signbit(x);
    double angle = 0.0;
    if (y == 0.0f) {
        angle = negativeX ? kPi : 0.0;
    } else if (x == 0.0f) {
        angle = kHalfPi;
    } else if (std::isinf(x)) {
        if (std::isinf(y)) {
            angle = negativeX ? 3.0 * kQuarterPi : kQuarterPi;
        } else {
            angle = negativeX ? kPi : 0.0;
        }
    } else if (std::isinf(y)) {
        angle = kHalfPi;
    } else {
        // Both finite and non-zero: the quotient neither overflows nor underflows in double.
        const double a = AtanPositive(std::fabs(static_cast<double>(y)) / std::fabs(static_cast<double>(x)));
        angle = negativeX ? kPi - a : a;
    }
    return static_cast<float>(std::signbit(y) ? -angle : angle);
}

float Asin(float x) {
    if (std::isnan(x)) return x;
    const double a = std::fabs(static_cast<double>(x));
    if (a > 1.0) return std::numeric_limits<float>::quiet_NaN();
    const double angle = a == 1.0 ? kHalfPi : AtanPositive(a / std::sqrt((1.0 - a) * (1.0 + a)));
    return static_cast<float>(std::signbit(x) ? -angle : angle);
}

float Tanh(float x) {
    if (std::isnan(x)) return x;
    const double a = std::fabs(static_cast<double>(x));
    double t = 1.0;  // from |x| = 20 on, tanh is 1 to far more than float precision
    if (a < 0.25) {
        const double m = ExpMinusOneSmall(2.0 * a);
        t = m / (m + 2.0);
    } else if (a < 20.0) {
        t = 1.0 - 2.0 / (ExpDouble(2.0 * a) + 1.0);
    }
    return static_cast<float>(std::signbit(x) ? -t : t);
}

float Exp(float x) { return static_cast<float>(ExpDouble(x)); }

float Exp2(float x) {
    if (!std::isfinite(x)) return x < 0.0f ? 0.0f : x;  // 2^-inf = 0; 2^inf and NaN as they are
    if (x > 200.0f) return std::numeric_limits<float>::infinity();
    if (x < -200.0f) return 0.0f;
    // Whole powers of two come out exact: 2^x = 2^k * e^(f ln 2) with |f| <= 1/2.
    const double k = std::floor(static_cast<double>(x) + 0.5);
    const double f = static_cast<double>(x) - k;
    return static_cast<float>(std::ldexp(ExpDouble(f * kLn2), static_cast<int>(k)));
}

}  // namespace engine
