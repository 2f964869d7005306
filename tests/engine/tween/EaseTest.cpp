/*
 * Checks EaseValue from three sides: exact end points for the listed eases, agreement with
 * formulas written out separately in double, and properties of the curves such as symmetry and the
 * size of the overshoot. The formula helpers serve both the plain back eases and the in-out one,
 * which is rebuilt from their two halves. Each test only calls a pure function, so there is no
 * shared state and no order between them.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

constexpr Ease kAllEases[] = {Ease::Linear, Ease::InQuad,  Ease::OutQuad,  Ease::InOutQuad,
                              Ease::InBack, Ease::OutBack, Ease::InOutBack};

TEST(Ease, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (const Ease e : kAllEases) {
        for (const float s : {kDefaultOvershoot, 0.5f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(e) << " overshoot " << s);
            // Both ends are compared without tolerance, and for several overshoots, because tweens
            // elsewhere expect to land on their target to the last bit.
            EXPECT_EQ(EaseValue(e, 0.0f, s), 0.0f);
            EXPECT_EQ(EaseValue(e, 1.0f, s), 1.0f);
        }
    }
}

// The back eases, straight from their textbook formulas, in double.
double InBackFormula(double t, double s) { return t * t * ((s + 1) * t - s); }
double OutBackFormula(double t, double s) { return (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s) + 1; }

TEST(Ease, BackEasesFollowTheirFormulas) {
    struct Case {
        Ease ease;
        double (*formula)(double, double);
    };
    const Case cases[] = {{Ease::InBack, InBackFormula}, {Ease::OutBack, OutBackFormula}};
    for (const Case& c : cases) {
        for (const float s : {kDefaultOvershoot, 1.0f, 2.5f}) {
            for (const float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
                SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " s " << s << " t " << t);
                EXPECT_NEAR(EaseValue(c.ease, t, s), c.formula(t, s), 1e-6);
            }
        }
    }
}

TEST(Ease, InOutBackIsTheScaledInThenOutHalves) {
    for (const float s : {kDefaultOvershoot, 2.5f}) {
        // The in-out curve widens the overshoot by 1.525 before either half uses it. Then t = 0.3
        // becomes half of the in formula at 0.6, and t = 0.7 becomes half of the out formula at
        // 0.4, plus 0.5.
        const double s2 = s * 1.525;
        for (const float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            const double expected = t < 0.5f ? 0.5 * InBackFormula(2.0 * t, s2) : 0.5 * OutBackFormula(2.0 * t - 1, s2) + 0.5;
            EXPECT_NEAR(EaseValue(Ease::InOutBack, t, s), expected, 1e-6) << "s " << s << " t " << t;
        }
    }
}

TEST(Ease, QuadraticValuesAtHalfTime) {
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutQuad, 0.75f), 0.875f);
}

TEST(Ease, InOutEasesAreSymmetric) {
    for (const Ease e : {Ease::InOutQuad, Ease::InOutBack}) {
        // A step of 1/16 is exact in binary, so the sum reaches 1.0 without drift and the end
        // point is tested too.
        for (float t = 0.0f; t <= 1.0f; t += 0.0625f) {
            EXPECT_NEAR(EaseValue(e, 1.0f - t), 1.0f - EaseValue(e, t), 1e-6) << static_cast<int>(e) << " t " << t;
        }
    }
}

TEST(Ease, DefaultOvershootSwingsAboutTenPercent) {
    float highest = 0.0f;
    float lowest = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        highest = std::max(highest, EaseValue(Ease::OutBack, t));
        lowest = std::min(lowest, EaseValue(Ease::InBack, t));
    }
    EXPECT_NEAR(highest, 1.1f, 0.002f);
    EXPECT_NEAR(lowest, -0.1f, 0.002f);
}

}  // namespace
}  // namespace engine
