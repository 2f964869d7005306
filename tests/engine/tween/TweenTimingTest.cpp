// When tweens start, advance, loop and end.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/TweenProperty.h"
#include "TweenFixture.h"

namespace engine {
namespace {

using TweenTiming = TweenTest;

TEST_F(TweenTiming, EndsExactlyOnItsTargetAfterTheExpectedNumberOfAdvances) {
    struct Case {
        float duration;
        float delta;
        int advances;
        Ease ease;
        float from;
        float to;
    };
    const Case cases[] = {
        {0.12f, 0.025f, 5, kDefaultEase, 0.0f, 1.0f},       // 40 fps
        {0.1f, 0.025f, 4, Ease::Linear, 3.7f, -12.34f},      // steps that sum to the duration
        {1.0f, 1.0f / 60.0f, 60, Ease::InBack, 0.1f, 0.7f},  // 60 fps
        {0.3f, 0.05f, 6, Ease::OutBack, -5.0f, 5.0f},
        {0.0f, 0.02f, 1, Ease::InOutQuad, 1.0f, 2.0f},  // zero duration ends on the first advance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << " delta " << c.delta);
        float value = c.from;
        int completions = 0;
        const Tween tween = tweens.To(&value, c.to, c.duration).SetEase(c.ease).OnComplete([&] { ++completions; });
        Step(c.advances - 1, c.delta);
        EXPECT_TRUE(tween.IsActive());
        EXPECT_NE(value, c.to);
        EXPECT_EQ(completions, 0);
        Step(1, c.delta);
        EXPECT_EQ(value, c.to);  // exactly, not from + (to - from) * 1
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
        Step(3, c.delta);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tweens.ActiveCount(), 0);
    }
}

TEST_F(TweenTiming, FirstAdvanceMovesByTheWholeDeltaAndReadsTheStartThen) {
    float value = 0.0f;
    tweens.To(&value, 10.0f, 1.0f).SetEase(Ease::Linear);
    value = 2.0f;  // the start value is read at the first advance, not at creation
    EXPECT_EQ(value, 2.0f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.0f + 8.0f * 0.25f);
}

TEST_F(TweenTiming, TweenStartedDuringAnAdvanceWaitsForTheNextOne) {
    float first = 0.0f;
    float second = 0.0f;
    Tween chained;
    tweens.To(&first, 1.0f, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
        chained = tweens.To(&second, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    Step(2, 0.05f);
    EXPECT_EQ(first, 1.0f);
    ASSERT_TRUE(chained.IsActive());
    EXPECT_EQ(second, 0.0f);  // not advanced by the call that started it
    Step(1, 0.05f);
    EXPECT_FLOAT_EQ(second, 0.05f);
}

TEST_F(TweenTiming, LaterStartedTweenWinsEvenInAReusedSlot) {
    float value = 0.0f;
    float other = 0.0f;
    const Tween first = tweens.To(&other, 1.0f, 1.0f);
    tweens.FromTo(kFloatVariable, &value, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens.FromTo(kFloatVariable, &value, 0.0f, 2.0f, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    tweens.Kill(&other);
    Step(1, 0.25f);  // reclaims the killed slot, which the next start takes over
    tweens.FromTo(kFloatVariable, &value, 0.0f, 4.0f, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 1.0f);  // the newest tween wrote last
    EXPECT_FALSE(first.IsActive());
}

TEST_F(TweenTiming, DefaultEaseIsQuadraticOut) {
    float value = 0.0f;
    tweens.To(&value, 1.0f, 1.0f);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTiming, RealTimeTweensRunWhileGameTimeIsStopped) {
    float game = 0.0f;
    float real = 0.0f;
    int gameCalls = 0;
    int realCalls = 0;
    tweens.To(&game, 1.0f, 0.5f);
    tweens.To(&real, 1.0f, 0.5f).SetRealTime();
    tweens.DelayedCall(0.3f, [&] { ++gameCalls; });
    tweens.DelayedCall(0.3f, [&] { ++realCalls; }, TimeMode::Real);
    for (int i = 0; i < 10; ++i) tweens.Advance(0.0f, 0.1f);  // time scale 0
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(real, 1.0f);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(tweens.ActiveCount(), 2);  // the game-time tween and call still wait
    for (int i = 0; i < 5; ++i) tweens.Advance(0.1f, 0.0f);
    EXPECT_EQ(game, 1.0f);
    EXPECT_EQ(gameCalls, 1);
}

TEST_F(TweenTiming, LoopsEndOnTheRightValueEachLeg) {
    struct Case {
        int loops;
        LoopType type;
        int legs;             // legs to check
        float legEnds[5];     // value after each whole leg of 0.3 s
        bool activeAfter;
    };
    const Case cases[] = {
        {2, LoopType::Yoyo, 2, {1.0f, 0.0f}, false},
        {-1, LoopType::Yoyo, 5, {1.0f, 0.0f, 1.0f, 0.0f, 1.0f}, true},
        {3, LoopType::Restart, 3, {0.0f, 0.0f, 1.0f}, false},  // a restart shows the start again
        {-1, LoopType::Restart, 4, {0.0f, 0.0f, 0.0f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loops " << c.loops << " type " << static_cast<int>(c.type));
        float value = 0.0f;
        int completions = 0;
        const Tween tween = tweens.To(&value, 1.0f, 0.3f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        for (int leg = 0; leg < c.legs; ++leg) {
            Step(2, 0.05f);
            // A third into the leg (default ease, quadratic out): yoyo's odd legs retrace the
            // forward curve, so they sit where the forward leg is at two thirds.
            const bool backward = c.type == LoopType::Yoyo && leg % 2 == 1;
            EXPECT_FLOAT_EQ(value, backward ? 8.0f / 9.0f : 5.0f / 9.0f) << "leg " << leg;
            Step(4, 0.05f);
            EXPECT_EQ(value, c.legEnds[leg]) << "leg " << leg;
        }
        EXPECT_EQ(tween.IsActive(), c.activeAfter);
        EXPECT_EQ(completions, c.activeAfter ? 0 : 1);
        tweens.KillAll();
    }
}

TEST_F(TweenTiming, LoopWrapCarriesTheLeftoverTime) {
    float value = 0.0f;
    tweens.To(&value, 3.0f, 0.3f).SetEase(Ease::Linear).SetLoops(-1);
    Step(2, 0.2f);  // 0.4 s: 0.1 s into the second loop
    EXPECT_NEAR(value, 1.0f, 1e-5f);
    Step(2, 0.2f);  // 0.8 s: 0.2 s into the third
    EXPECT_NEAR(value, 2.0f, 1e-5f);
}

TEST_F(TweenTiming, DelayHoldsTheStartAndCarriesItsLeftover) {
    float value = 0.0f;
    int completions = 0;
    tweens.To(&value, 1.0f, 0.2f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
    Step(4, 0.1f);
    EXPECT_EQ(value, 0.0f);
    value = 0.5f;  // still waiting: the start is read once the delay is over
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    Step(1, 0.1f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);

    float other = 0.0f;
    tweens.To(&other, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.15f);
    Step(2, 0.1f);
    EXPECT_NEAR(other, 0.05f, 1e-6f);
}

TEST_F(TweenTiming, RelativeEndGoesPastAFullTurn) {
    float angle = 90.0f;
    tweens.To(&angle, 360.0f, 1.0f).SetEase(Ease::Linear).SetRelative();
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(angle, 270.0f);
    Step(1, 0.5f);
    EXPECT_EQ(angle, 450.0f);
}

// Mid-loop, every path through an advance (a float variable's short path, a property's short
// path, the full step that runs an OnUpdate) writes the eased value with the overshoot given.
TEST_F(TweenTiming, EveryPathEasesWithTheOvershootGiven) {
    struct Holder {
        Vec3 position;
    };
    constexpr TweenProperty kPosition = MemberProperty<&Holder::position>();
    constexpr float kOvershoot = 3.0f;
    for (const Ease ease : {Ease::InBack, Ease::OutBack, Ease::InOutBack, Ease::OutQuad}) {
        float plain = 1.0f;
        float updated = 1.0f;
        Holder holder{{1.0f, 1.0f, 1.0f}};
        tweens.To(&plain, 3.0f, 1.0f).SetEase(ease, kOvershoot);
        tweens.To(&updated, 3.0f, 1.0f).SetEase(ease, kOvershoot).OnUpdate([] {});
        tweens.To(kPosition, &holder, Vec3{3.0f, 3.0f, 3.0f}, 1.0f).SetEase(ease, kOvershoot);
        Step(1, 0.25f);  // reads the start values
        Step(1, 0.25f);
        const float want = 1.0f + EaseValue(ease, 0.5f, kOvershoot) * 2.0f;
        EXPECT_EQ(plain, want) << static_cast<int>(ease);
        EXPECT_EQ(updated, want) << static_cast<int>(ease);
        EXPECT_EQ(holder.position.y, want) << static_cast<int>(ease);
        tweens.KillAll();
    }
}

TEST_F(TweenTiming, DeadOwnerEndsTheTweenSilently) {
    auto owner = std::make_unique<Object>();
    float value = 0.0f;
    int updates = 0;
    int completions = 0;
    const Tween tween = tweens.To(&value, 1.0f, 1.0f)
                            .SetOwner(owner->GetId())
                            .OnUpdate([&] { ++updates; })
                            .OnComplete([&] { ++completions; });
    Step(1, 0.1f);
    EXPECT_EQ(updates, 1);
    owner.reset();
    value = -1.0f;
    Step(1, 0.1f);
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);

    // Completing on kill does not reach a dead owner's target either.
    auto second = std::make_unique<Object>();
    tweens.To(&value, 5.0f, 1.0f).SetOwner(second->GetId()).OnComplete([&] { ++completions; });
    second.reset();
    EXPECT_EQ(tweens.Kill(&value, true), 1);
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(completions, 0);

    // Without callbacks a tween takes the short path, which checks its owner as well.
    auto third = std::make_unique<Object>();
    float plain = 0.0f;
    const Tween quiet = tweens.To(&plain, 1.0f, 1.0f).SetOwner(third->GetId());
    Step(2, 0.1f);
    const float reached = plain;
    EXPECT_GT(reached, 0.0f);
    third.reset();
    Step(1, 0.1f);
    EXPECT_EQ(plain, reached);
    EXPECT_FALSE(quiet.IsActive());
}

}  // namespace
}  // namespace engine
