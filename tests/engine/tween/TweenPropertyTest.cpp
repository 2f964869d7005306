// The ways into the generic core: properties of 1 to 4 floats, members, accessors, callables.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/tween/TweenProperty.h"

namespace engine {
namespace {

// Offers both routes to a property: `tint` is tweened directly as a member, `position` through its
// getter and setter.
struct Body {
    Vec3 position;
    Color tint;
    Vec3 GetPosition() const { return position; }
    void SetPosition(const Vec3& p) {
        position = p;
        ++writes;
    }
    // Counts setter calls, which shows how often a tween writes.
    int writes = 0;
};

using TweenProperties = TweenTest;

TEST_F(TweenProperties, AccessorPropertyTweensAVec3) {
    Body body;
    body.position = {1.0f, 2.0f, 3.0f};
    // The property is a compile-time constant, and its component count follows from the Vec3 that
    // the accessors exchange.
    constexpr TweenProperty position = AccessorProperty<&Body::GetPosition, &Body::SetPosition>();
    static_assert(position.components == 3);
    const Vec3 end{-1.0f, 6.0f, 3.5f};
    tweens.To(position, &body, end, 0.5f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(body.position.x, 0.0f);
    EXPECT_FLOAT_EQ(body.position.y, 4.0f);
    EXPECT_FLOAT_EQ(body.position.z, 3.25f);
    Step(1, 0.25f);
    EXPECT_EQ(body.position, end);
    // One write for each of the two advances, so neither creating the tween nor ending it adds an
    // extra one.
    EXPECT_EQ(body.writes, 2);
    EXPECT_EQ(tweens.Kill(&body), 0);  // keyed by its target, already finished
}

TEST_F(TweenProperties, MemberPropertyWithAGivenStartTweensAColour) {
    Body body;
    body.tint = Color::White();
    constexpr TweenProperty tint = MemberProperty<&Body::tint>();
    // The given start replaces the current colour. Had white been read instead, red would stay at
    // 1 halfway and not be 0.5.
    tweens.FromTo(tint, &body, Color{0.0f, 0.0f, 0.0f, 0.0f}, Color{1.0f, 0.5f, 0.25f, 1.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(body.tint.r, 0.5f);
    EXPECT_FLOAT_EQ(body.tint.g, 0.25f);
    EXPECT_FLOAT_EQ(body.tint.b, 0.125f);
    EXPECT_FLOAT_EQ(body.tint.a, 0.5f);
    EXPECT_EQ(tweens.Kill(&body, true), 1);
    EXPECT_EQ(body.tint, (Color{1.0f, 0.5f, 0.25f, 1.0f}));
}

TEST_F(TweenProperties, CallablesReadAndWriteAFloat) {
    float stored = 4.0f;
    float written = 0.0f;
    // Getter and setter use different variables, so the start provably comes from one and the
    // result goes to the other: 4 + (8 - 4) * 0.25 = 5.
    tweens.To([&] { return stored; }, [&](float v) { written = v; }, 8.0f, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(written, 5.0f);

    float fromGiven = 0.0f;
    tweens.FromTo(10.0f, 20.0f, [&](float v) { fromGiven = v; }, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(fromGiven, 15.0f);
}

TEST_F(TweenProperties, CurrentIsTheServiceSetLast) {
    // The current service is shared by the whole process, so it is remembered here and put back at
    // the end for other tests.
    TweenService& previous = TweenService::Current();
    // Null selects a built-in service, which is also the fallback once the short-lived one below
    // is destroyed.
    TweenService::SetCurrent(nullptr);
    TweenService& builtIn = TweenService::Current();
    EXPECT_NE(&builtIn, &tweens);
    TweenService::SetCurrent(&tweens);
    EXPECT_EQ(&TweenService::Current(), &tweens);
    {
        TweenService shortLived;
        TweenService::SetCurrent(&shortLived);
        EXPECT_EQ(&TweenService::Current(), &shortLived);
    }
    EXPECT_EQ(&TweenService::Current(), &builtIn);  // a destroyed current one is forgotten
    // If the built-in service was in use before, null restores that choice; its address is not set
    // explicitly.
    TweenService::SetCurrent(&previous == &builtIn ? nullptr : &previous);
}

}  // namespace
}  // namespace engine
