/*
 * Plays a small state machine frame by frame and checks which state and which sprite come out. One
 * shared controller describes the states and transitions, and each test changes parameters, runs a
 * frame and then reads the animator and the sprite renderer. Parameters take effect in the next
 * frame, not at the moment they are set.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::Sprite;

namespace {

// The tests compare sprites by address, so these objects must stay in place as long as the
// controller points to them.
const Sprite kIdle0{"idle0"}, kIdle1{"idle1"}, kRun0{"run0"}, kJump0{"jump0"}, kHit0{"hit0"}, kHit1{"hit1"};

// Idle <-> Run on "Speed"; any state -> Jump while not "IsGrounded"; any -> Hit on the trigger
// "Hit", which plays once and returns to Idle when "Done".
const AnimatorController& Controller() {
    // Each state lists its name, sprites, frames per second and whether it loops. An empty source
    // name in a transition means any state. The object is static because the animators keep a
    // pointer to it.
    static const AnimatorController c{
        {{"Idle", {&kIdle0, &kIdle1}, 10.0f, true},
         {"Run", {&kRun0}, 10.0f, true},
         {"Jump", {&kJump0}, 10.0f, true},
         {"Hit", {&kHit0, &kHit1}, 10.0f, false}},
        {{"", "Hit", {{"Hit", AnimatorConditionMode::If, 0.0f}}},
         {"", "Jump", {{"IsGrounded", AnimatorConditionMode::IfNot, 0.0f}}},
         {"Jump", "Idle", {{"IsGrounded", AnimatorConditionMode::If, 0.0f}}},
         {"Idle", "Run", {{"Speed", AnimatorConditionMode::Greater, 0.1f}}},
         {"Run", "Idle", {{"Speed", AnimatorConditionMode::Less, 0.1f}}},
         {"Hit", "Idle", {{"Done", AnimatorConditionMode::If, 0.0f}}}}};
    return c;
}

class AnimatorStateTest : public EngineTest {
protected:
    void SetUp() override {
        auto& go = scene().Create({.name = "Hero"});
        renderer = &go.AddComponent<engine::SpriteRenderer>();
        animator = &go.AddComponent<Animator>();
        animator->controller = &Controller();
        // A bool that was never set reads as false, which would satisfy the IfNot condition and
        // send the hero to Jump in the first frame.
        animator->SetBool("IsGrounded", true);
    }
    engine::SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorStateTest, ParametersPickTheStateInTransitionOrder) {
    driver.Frame(0.05f);
    EXPECT_EQ(animator->currentState(), "Idle") << "starts in the first state";

    struct Step {
        const char* what;
        float speed;
        bool grounded;
        const char* state;
    };
    // The steps build on each other, so their order matters. At exactly 0.1 neither Greater nor
    // Less holds, so Run stays. On landing the speed is already 1, yet the state is Idle: a frame
    // takes one transition, and Run follows in the next.
    const Step steps[] = {
        {"speed above the threshold", 1.0f, true, "Run"},
        {"exactly at it stays", 0.1f, true, "Run"},
        {"below it", 0.0f, true, "Idle"},
        {"leaving the ground, from any state", 1.0f, false, "Jump"},
        {"landing", 1.0f, true, "Idle"},
        {"then running again", 1.0f, true, "Run"},
    };
    for (const Step& s : steps) {
        animator->SetFloat("Speed", s.speed);
        animator->SetBool("IsGrounded", s.grounded);
        driver.Frame(0.05f);
        EXPECT_EQ(animator->currentState(), s.state) << s.what;
    }
}

TEST_F(AnimatorStateTest, TriggerIsConsumedByItsTransitionAndFramesDriveTheSprite) {
    driver.Frame(0.05f);
    EXPECT_EQ(renderer->sprite, &kIdle0);
    driver.Frames(2, 0.05f);  // 0.1 s in at 10 frames a second
    EXPECT_EQ(renderer->sprite, &kIdle1);
    // Two more frames make 0.2 s, which is frame 2 of a two-sprite state and so sprite 0 again.
    driver.Frame(0.05f);
    driver.Frame(0.05f);
    EXPECT_EQ(renderer->sprite, &kIdle0) << "a looping state wraps";

    animator->SetTrigger("Hit");
    driver.Frame(0.05f);
    EXPECT_EQ(animator->currentState(), "Hit");
    EXPECT_FALSE(animator->IsTriggerSet("Hit")) << "consumed, so Hit does not restart every frame";
    EXPECT_EQ(renderer->sprite, &kHit0);
    // Half a second is five frames' worth for a state with two sprites. Hit does not loop, so the
    // index stops at the last one, and the state waits for Done.
    driver.Frames(10, 0.05f);
    EXPECT_EQ(animator->currentState(), "Hit");
    EXPECT_EQ(renderer->sprite, &kHit1) << "a one-shot holds its last frame";
    animator->SetBool("Done", true);
    driver.Frame(0.05f);
    EXPECT_EQ(animator->currentState(), "Idle");
}

// The controller is removed before the first frame. The Speed value then selects nothing, and the
// sprite set by hand must survive the updates.
TEST_F(AnimatorStateTest, WithoutAControllerNothingIsPlayed) {
    animator->controller = nullptr;
    renderer->sprite = &kRun0;
    animator->SetFloat("Speed", 5.0f);
    driver.Frames(3, 0.05f);
    EXPECT_EQ(animator->currentState(), "");
    EXPECT_EQ(renderer->sprite, &kRun0);
}

}  // namespace
