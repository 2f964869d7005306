/*
 * Runs shakes on a position and looks at the path they take: bounded by the strength, fading,
 * reversing from leg to leg, and ending exactly where they began. RunShake does the common work,
 * recording the offset after each advance until the handle goes inactive, and the tests then
 * examine the list. The path depends on the global Random, so tests that examine a recorded path
 * seed it before the shake starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/math/Vec3.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenProperty.h"

namespace engine {
namespace {

struct Mover {
    Vec3 position;
};

constexpr TweenProperty kPosition = MemberProperty<&Mover::position>();

using TweenShake = TweenTest;

// Offsets from the start, one per frame, until the shake ends.
std::vector<Vec3> RunShake(TweenService& tweens, Mover& mover, float duration, Vec3 strength, int vibrato,
                           float randomness, bool fadeOut, float delta) {
    const Vec3 start = mover.position;
    const Tween shake = tweens.Shake(kPosition, &mover, duration, strength, vibrato, randomness, fadeOut);
    std::vector<Vec3> offsets;
    // The cap keeps a shake that never ends from hanging the test. Offsets are taken after the
    // advance, so the last one belongs to the step that finished the shake.
    while (shake.IsActive() && offsets.size() < 10000) {
        tweens.Advance(delta, delta);
        offsets.push_back(mover.position - start);
    }
    return offsets;
}

TEST_F(TweenShake, StaysWithinStrengthAndEndsExactlyOnTheStart) {
    struct Case {
        float duration;
        Vec3 strength;
        int vibrato;
        float randomness;
        bool fadeOut;
    };
    const Case cases[] = {
        {0.5f, {0.3f, 0.3f, 0.0f}, 10, 90.0f, true},
        {1.0f, {1.0f, 0.2f, 0.5f}, 20, 45.0f, false},
        {0.1f, {2.0f, 2.0f, 0.0f}, 10, 180.0f, true},  // shorter than one shake: still two legs
    };
    // A fixed seed keeps the lower bound on the movement repeatable from run to run.
    Random::Seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << " vibrato " << c.vibrato);
        Mover mover{{5.0f, -3.0f, 1.0f}};
        const Vec3 start = mover.position;
        const std::vector<Vec3> offsets =
            RunShake(tweens, mover, c.duration, c.strength, c.vibrato, c.randomness, c.fadeOut, 1.0f / 120.0f);
        ASSERT_FALSE(offsets.empty());
        EXPECT_EQ(mover.position, start);  // exactly
        Vec3 largest;
        for (const Vec3& o : offsets) {
            // The bound holds per axis, with a little room for the rounding in position minus
            // start. An axis of zero strength must therefore stay practically still.
            EXPECT_LE(std::fabs(o.x), c.strength.x + 1e-5f);
            EXPECT_LE(std::fabs(o.y), c.strength.y + 1e-5f);
            EXPECT_LE(std::fabs(o.z), c.strength.z + 1e-5f);
            largest = {std::max(largest.x, std::fabs(o.x)), std::max(largest.y, std::fabs(o.y)),
                       std::max(largest.z, std::fabs(o.z))};
        }
        EXPECT_GT(largest.Length(), 0.25f * c.strength.Length());  // it did shake
    }
}

TEST_F(TweenShake, FadesOutAndTurnsAround) {
    Random::Seed(11);
    Mover mover;
    const std::vector<Vec3> offsets = RunShake(tweens, mover, 1.0f, {1.0f, 1.0f, 0.0f}, 10, 30.0f, true, 0.01f);
    // The indexing below relies on this count: 100 samples over ten shakes make ten samples per
    // leg.
    ASSERT_EQ(offsets.size(), 100u);
    auto peak = [&](std::size_t begin, std::size_t end) {
        float largest = 0.0f;
        for (std::size_t i = begin; i < end; ++i) largest = std::max(largest, offsets[i].Length());
        return largest;
    };
    // Compares the first two legs with the last two.
    EXPECT_GT(peak(0, 20), 2.0f * peak(80, 100));
    // Each shake heads roughly opposite to the last: the x/y direction flips between legs.
    int reversals = 0;
    for (std::size_t leg = 1; leg + 1 < 10; ++leg) {
        // Compares the ends of neighbouring legs: for leg 1 these are samples 9 and 19, for leg 8
        // samples 79 and 89. The tenth leg is left out because it ends on the start, where the
        // offset has no direction. That leaves eight pairs, and all must reverse.
        const Vec3 a = offsets[leg * 10 - 1];
        const Vec3 b = offsets[leg * 10 + 9];
        if (Vec2::Dot(a.xy(), b.xy()) < 0.0f) ++reversals;
    }
    EXPECT_EQ(reversals, 8);
}

TEST_F(TweenShake, SameSeedSamePath) {
    Mover first;
    Mover second;
    Random::Seed(3);
    const auto a = RunShake(tweens, first, 0.5f, {1.0f, 1.0f, 1.0f}, 10, 90.0f, true, 1.0f / 60.0f);
    // Seeding again just before the second run makes it draw the same numbers. Both movers start
    // at the same position, so the offsets can be compared exactly.
    Random::Seed(3);
    const auto b = RunShake(tweens, second, 0.5f, {1.0f, 1.0f, 1.0f}, 10, 90.0f, true, 1.0f / 60.0f);
    EXPECT_EQ(a, b);
}

TEST_F(TweenShake, KillWithCompleteReturnsToTheStart) {
    Mover mover{{1.0f, 1.0f, 0.0f}};
    tweens.Shake(kPosition, &mover, 1.0f, {1.0f, 1.0f, 0.0f});
    // Stops after about 0.12 s of a 1 s shake, while the mover is away from its start.
    Step(7, 1.0f / 60.0f);
    EXPECT_NE(mover.position, (Vec3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(tweens.Kill(&mover, true), 1);
    EXPECT_EQ(mover.position, (Vec3{1.0f, 1.0f, 0.0f}));
}

}  // namespace
}  // namespace engine
