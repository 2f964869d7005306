// Ending tweens: kill with and without completion, by key, stale handles, and callbacks that
// kill or start tweens in the middle of an advance.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TweenFixture.h"

namespace engine {
namespace {

using TweenKill = TweenTest;

TEST_F(TweenKill, CompleteDecidesBetweenStoppingAndJumpingToTheEnd) {
    struct Case {
        bool complete;
        bool advancedFirst;  // killed after one advance, or before any
        float expectedValue;
        int expectedCompletions;
    };
    // Without completion the variable keeps whatever was stored last: the 0.75 planted below, or
    // the untouched 2.0. With completion it becomes 4.0, even though two of the three loops have
    // not begun.
    const Case cases[] = {
        {false, true, 0.75f, 0},
        {true, true, 4.0f, 1},
        {false, false, 2.0f, 0},
        {true, false, 4.0f, 1},  // start read at the kill, end written exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "complete " << c.complete << " advanced " << c.advancedFirst);
        float value = 2.0f;
        int updates = 0;
        int completions = 0;
        Tween tween = tweens.To(&value, 4.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetLoops(3, LoopType::Restart)
                          .OnUpdate([&] { ++updates; })
                          .OnComplete([&] { ++completions; });
        if (c.advancedFirst) {
            // Three advances of 0.125 s are 0.375 of a linear leg from 2 to 4, hence 2 + 2 * 0.375
            // = 2.75.
            Step(3, 0.125f);
            EXPECT_FLOAT_EQ(value, 2.75f);
            value = 0.75f;  // to see whether a kill writes
        }
        const int updatesBefore = updates;
        tween.Kill(c.complete);
        EXPECT_EQ(value, c.expectedValue);
        EXPECT_EQ(completions, c.expectedCompletions);
        // A completing kill reports its final write through OnUpdate as well as OnComplete; a
        // plain kill calls neither.
        EXPECT_EQ(updates - updatesBefore, c.complete ? 1 : 0);
        EXPECT_FALSE(tween.IsActive());
        // Further advances must not write or complete again, so the slot has really left the
        // running set.
        Step(10, 0.125f);
        EXPECT_EQ(value, c.expectedValue);
        EXPECT_EQ(completions, c.expectedCompletions);
    }
}

TEST_F(TweenKill, YoyoCompletesOnTheEndOfItsLastLeg) {
    float value = 0.0f;
    tweens.To(&value, 1.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    // The second of two yoyo legs runs from 1 back to 0, so completing means landing on the start
    // value and not on the target of 1.
    EXPECT_EQ(tweens.Kill(&value, true), 1);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenKill, KilledTweenReleasesItsCallbacks) {
    auto resource = std::make_shared<int>(1);
    float value = 0.0f;
    Tween tween = tweens.To(&value, 1.0f, 1.0f).OnComplete([resource] { (void)resource; });
    // One reference is the local variable, the other is the copy captured by the stored callback.
    EXPECT_EQ(resource.use_count(), 2);
    tween.Kill();
    EXPECT_EQ(resource.use_count(), 1);  // outside a callback: at once

    // From inside a callback the captures live until the pass is over (one may be running).
    float other = 0.0f;
    Tween victim = tweens.To(&value, 1.0f, 1.0f).OnUpdate([resource] { (void)resource; });
    // This tween starts after the victim, so in the step below the victim has already advanced and
    // run its own callback when the kill arrives.
    tweens.To(&other, 1.0f, 1.0f).OnUpdate([&] { victim.Kill(); });
    Step(1, 0.1f);
    EXPECT_FALSE(victim.IsActive());
    Step(1, 0.1f);
    EXPECT_EQ(resource.use_count(), 1);
}

TEST_F(TweenKill, KillByKeyOnlyKillsThatKey) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    int group = 0;
    tweens.To(&a, 1.0f, 1.0f);
    tweens.To(&a, 1.0f, 1.0f).SetDelay(0.5f);
    tweens.To(&b, 1.0f, 1.0f);
    // SetId replaces the default key, which is the address of the tweened variable. A group of
    // unrelated tweens can then be killed together, but no longer through that address.
    tweens.To(&c, 1.0f, 1.0f).SetId(&group);
    tweens.DelayedCall(1.0f, [] {}).SetId(&group);
    // A tween made from callables has no target address to serve as a key. Kill(nullptr) must not
    // treat that as a match, so this one survives until KillAll.
    const Tween unkeyed = tweens.To([&] { return c; }, [&](float v) { c = v; }, 2.0f, 1.0f);

    EXPECT_EQ(tweens.Kill(&a), 2);
    EXPECT_EQ(tweens.Kill(&c), 0);  // keyed by `group`, not by its variable
    EXPECT_EQ(tweens.Kill(nullptr), 0);
    // Six were started and the two on `a` are gone. Killing the group takes two more, which leaves
    // `b` and the unkeyed tween for KillAll.
    EXPECT_EQ(tweens.ActiveCount(), 4);
    EXPECT_EQ(tweens.Kill(&group), 2);
    EXPECT_TRUE(unkeyed.IsActive());
    Step(1, 0.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    EXPECT_EQ(tweens.KillAll(), 2);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenKill, KillAllCompletesInStartOrder) {
    std::vector<int> order;
    float values[3] = {};
    for (int i = 0; i < 3; ++i) {
        tweens.To(&values[i], 1.0f, 1.0f).OnComplete([&order, i] { order.push_back(i); });
    }
    EXPECT_EQ(tweens.KillAll(true), 3);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(values[2], 1.0f);
}

TEST_F(TweenKill, StaleHandleDoesNothing) {
    float value = 0.0f;
    int completions = 0;
    Tween old = tweens.To(&value, 1.0f, 0.1f).OnComplete([&] { ++completions; });
    Step(1, 0.1f);
    ASSERT_FALSE(old.IsActive());
    // Released slots are handed out again first: the new tween likely sits in the old slot.
    Step(1, 0.1f);
    float other = 0.0f;
    Tween fresh = tweens.To(&other, 1.0f, 1.0f).SetEase(Ease::Linear);
    old.Kill(true);
    // Each setter would show if it reached the new tween: the delay would hold `other` at 0, the
    // endless loop would keep it active, and the callback would bring completions to 101.
    old.SetEase(Ease::InBack).SetLoops(-1).SetDelay(5.0f).OnComplete([&] { completions += 100; });
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(Tween{}.IsActive());
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(other, 0.5f);  // untouched by the old handle's setters
    Step(1, 0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(fresh.IsActive());
}

TEST_F(TweenKill, CallbackMayKillItsOwnTween) {
    float value = 0.0f;
    int completions = 0;
    Tween self;
    // The handle is declared first and assigned afterwards because the callback captures it by
    // reference. It is not read until the first advance, when it already holds the tween.
    self = tweens.To(&value, 1.0f, 1.0f)
               .SetEase(Ease::Linear)
               .OnUpdate([&] {
                   if (value >= 0.5f) self.Kill();
               })
               .OnComplete([&] { ++completions; });
    // The value goes 0.25, then 0.5, where the kill happens; the remaining eight steps must change
    // nothing.
    Step(10, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenKill, SetterMayKillItsOwnTween) {
    float value = 0.0f;
    int writes = 0;
    tweens.To([&] { return value; },
              [&](float v) {
                  value = v;
                  // The kill comes from inside the write itself, before the service has finished
                  // with this tween. Five steps would give five writes if the tween went on.
                  if (++writes == 2) tweens.KillAll();
              },
              1.0f, 1.0f);
    Step(5, 0.1f);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenKill, CallbackMayKillTweensBeforeAndAfterIt) {
    float before = 0.0f;
    float after = 0.0f;
    float killer = 0.0f;
    int victimCallbacks = 0;
    tweens.To(&before, 1.0f, 1.0f).OnComplete([&] { ++victimCallbacks; });
    // Tweens advance in start order, so this callback runs between its two victims: one has moved
    // in this pass already, the other has not.
    tweens.To(&killer, 1.0f, 1.0f).OnUpdate([&] {
        tweens.Kill(&before);
        tweens.Kill(&after);
    });
    tweens.To(&after, 1.0f, 1.0f).OnUpdate([&] { ++victimCallbacks; });
    Step(1, 0.1f);
    EXPECT_GT(before, 0.0f);  // advanced before the kill
    EXPECT_EQ(after, 0.0f);   // killed before its turn came
    Step(20, 0.1f);
    EXPECT_EQ(victimCallbacks, 0);
    EXPECT_EQ(killer, 1.0f);
}

TEST_F(TweenKill, CompletionMayCompleteOthersAndStartNewTweens) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    int bCompletions = 0;
    tweens.To(&a, 1.0f, 0.1f).OnComplete([&] {
        // `a` is itself in the middle of completing here, so KillAll must skip it while it
        // finishes `b`. `c` does not exist yet and stays out of reach.
        tweens.KillAll(true);                  // completes b (and nothing twice)
        tweens.To(&c, 1.0f, 0.1f).SetLoops(2);  // started after the KillAll: runs from the next advance
    });
    tweens.To(&b, 1.0f, 1.0f).OnComplete([&] { ++bCompletions; });
    Step(1, 0.1f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(bCompletions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    // Two loops of 0.1 s take exactly these two steps.
    Step(2, 0.1f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_EQ(bCompletions, 1);
}

TEST_F(TweenKill, CallbackMayGrowThePoolMidPass) {
    // Two full chunks on top of the driver cannot fit in two chunks, so the pool has to grow while
    // the driver's callback is still running. That growth must not disturb the tween or the
    // callback being executed.
    const int extra = TweenService::kChunkSize * 2;
    std::vector<float> values(extra, 0.0f);
    float driver = 0.0f;
    int updates = 0;
    tweens.To(&driver, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        if (++updates == 1) {
            for (float& v : values) tweens.To(&v, 1.0f, 0.5f);
        }
    });
    Step(1, 0.25f);
    EXPECT_GE(tweens.Capacity(), extra + 1);
    EXPECT_EQ(tweens.ActiveCount(), extra + 1);
    // The new tweens sit out the step that created them and finish their 0.5 s in the next two.
    // The driver needs all four steps of 0.25 s, hence four updates.
    Step(3, 0.25f);
    EXPECT_EQ(driver, 1.0f);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(values.front(), 1.0f);
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(TweenKill, OnUpdateMayReplaceOrClearItself) {
    float value = 0.0f;
    int firstCalls = 0;
    int secondCalls = 0;
    Tween tween;
    tween = tweens.To(&value, 1.0f, 1.0f).OnUpdate([&] {
        ++firstCalls;
        // The running callback is replaced from within its own body, and the replacement later
        // clears itself the same way. Of the five steps, the first calls the outer one, the next
        // two the inner one, and the last two call nothing.
        tween.OnUpdate([&] {
            ++secondCalls;
            if (secondCalls == 2) tween.OnUpdate(nullptr);
        });
    });
    Step(5, 0.1f);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 2);
}

TEST_F(TweenKill, DelayedCallRunsOnceAndCanBeCancelledOrForced) {
    int calls = 0;
    int key = 0;
    tweens.DelayedCall(0.3f, [&] { ++calls; });
    // Five steps reach 0.25 s of the 0.3 s delay; the sixth brings it to the end.
    Step(5, 0.05f);
    EXPECT_EQ(calls, 0);
    Step(1, 0.05f);
    EXPECT_EQ(calls, 1);
    Step(10, 0.05f);
    EXPECT_EQ(calls, 1);

    tweens.DelayedCall(0.3f, [&] { calls += 10; }).SetId(&key);
    EXPECT_EQ(tweens.Kill(&key), 1);
    Tween forced = tweens.DelayedCall(0.3f, [&] { calls += 100; });
    forced.Kill(true);
    // The cancelled call would have added 10. The forced one ran at once inside Kill and must not
    // run again when its delay would have passed.
    EXPECT_EQ(calls, 101);
    Step(10, 0.05f);
    EXPECT_EQ(calls, 101);
}

}  // namespace
}  // namespace engine
