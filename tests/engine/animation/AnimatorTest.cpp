/*
 * Covers the parts of Animator that work without a controller (parameters, triggers, the current
 * state's name) and when a ParticleSystem counts as playing or emitting. No frame is run: the
 * tests call the components directly and read the answer at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "support/EngineTest.h"

using engine::Animator;
using engine::ParticleSystem;

namespace {

class AnimationTest : public EngineTest {};

TEST_F(AnimationTest, AnimatorKeepsParametersByNameAndKind) {
    auto& animator = scene().Create().AddComponent<Animator>();
    // Parameters that were never set read as false or zero instead of failing.
    EXPECT_FALSE(animator.GetBool("Grounded"));
    EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
    EXPECT_EQ(animator.GetInteger("Lives"), 0);

    animator.SetBool("Grounded", true);
    animator.SetFloat("Speed", 2.5f);
    animator.SetInteger("Lives", 3);
    EXPECT_TRUE(animator.GetBool("Grounded"));
    EXPECT_EQ(animator.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator.GetInteger("Lives"), 3);
    EXPECT_EQ(animator.GetFloat("Grounded"), 0.0f) << "a parameter has one kind";

    animator.SetTrigger("Jump");
    EXPECT_TRUE(animator.IsTriggerSet("Jump"));
    // A trigger is a kind of its own: setting it does not make a bool of the same name true.
    EXPECT_FALSE(animator.GetBool("Jump"));
    animator.ResetTrigger("Jump");
    EXPECT_FALSE(animator.IsTriggerSet("Jump"));

    // Without a controller, Play simply takes the given name as the current state.
    animator.Play("Run");
    EXPECT_EQ(animator.currentState(), "Run");
    EXPECT_TRUE(animator.IsInState("Run"));
}

TEST_F(AnimationTest, TriggerHistoryKeepsTheLatestInOrder) {
    auto& animator = scene().Create().AddComponent<Animator>();
    animator.SetTrigger("Jump");
    animator.SetTrigger("Land");
    animator.SetTrigger("Jump");
    EXPECT_EQ(animator.triggerHistory(), (std::vector<std::string>{"Jump", "Land", "Jump"}));
    EXPECT_EQ(animator.TriggerCount("Jump"), 2);

    // Past the ring's size only the latest are kept, oldest first.
    for (std::size_t i = 0; i < Animator::kHistorySize; ++i) animator.SetTrigger(i % 2 ? "B" : "A");
    const auto history = animator.triggerHistory();
    ASSERT_EQ(history.size(), Animator::kHistorySize);
    EXPECT_EQ(history.front(), "A");
    EXPECT_EQ(history.back(), "B");
    // The counts are kept apart from the ring: both jumps still count although their entries are
    // gone.
    EXPECT_EQ(animator.TriggerCount("Jump"), 2);

    // Clearing empties the history and also sets the counts back to zero.
    animator.ClearTriggerHistory();
    EXPECT_TRUE(animator.triggerHistory().empty());
    EXPECT_EQ(animator.TriggerCount("A"), 0);
}

TEST_F(AnimationTest, ParticleSystemPlaysWhenActiveAndEmitsOnlyWithEmissionOn) {
    auto& go = scene().Create();
    auto& dust = go.AddComponent<ParticleSystem>();
    EXPECT_TRUE(dust.isPlaying()) << "plays on awake by default";
    dust.emissionEnabled = false;
    EXPECT_TRUE(dust.isPlaying());
    EXPECT_FALSE(dust.isEmitting());
    dust.emissionEnabled = true;
    EXPECT_TRUE(dust.isEmitting());

    // Playing depends on the object being active, and a system that was playing carries on when
    // its object is switched on again.
    go.SetActive(false);
    EXPECT_FALSE(dust.isPlaying());
    go.SetActive(true);
    EXPECT_TRUE(dust.isPlaying());
    dust.Stop();
    EXPECT_FALSE(dust.isEmitting());

    // Between BeginBuild and EndBuild the component does not awake yet, which leaves time to clear
    // playOnAwake before it is read. Outside a build, as with dust above, it would already be
    // playing when AddComponent returns.
    scene().BeginBuild();
    auto& quiet = scene().Create().AddComponent<ParticleSystem>();
    quiet.playOnAwake = false;
    scene().EndBuild();
    EXPECT_FALSE(quiet.isPlaying());
    quiet.Play();
    EXPECT_TRUE(quiet.isPlaying());
}

}  // namespace
