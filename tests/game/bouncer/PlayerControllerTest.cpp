#include <gtest/gtest.h>

#include "BouncerFixture.h"
#include "engine/physics/detail/PhysicsWorld.h"

using bouncer_test::BouncerTest;
using bouncer_test::kStep;

namespace {

class PlayerControllerTest : public BouncerTest {};

// A jump adds jumpForce / mass x step to the vertical speed (the force acts over one step).
constexpr float kJumpDv = 500.0f / 2.0f * kStep;  // 5 units per second

TEST_F(PlayerControllerTest, JumpChangesVerticalSpeedByForceOverMassTimesStepAndDiveByTwiceDown) {
    Character({0.0f, 10.0f}, 0.0f);  // in the air, no gravity: only forces change the speed
    Frames(2);
    ASSERT_FALSE(player->isGrounded);
    EXPECT_NEAR(body->mass(), 2.0f, 1e-5f);
    Press("Jump");  // the force is added in this frame's Update...
    EXPECT_NEAR(Vy(), 0.0f, 1e-5f);
    Frames(1);  // ...and acts over the next physics step
    EXPECT_NEAR(Vy(), kJumpDv, 1e-4f);
    Press("Vertical");
    Frames(1);
    EXPECT_NEAR(Vy(), kJumpDv - 2.0f * kJumpDv, 1e-4f);
}

TEST_F(PlayerControllerTest, AfterWalkingOffALedgeThreeJumpPressesGiveOneJump) {
    Character({0.0f, 10.0f}, 0.0f);
    Frames(2);
    float jumps = 0.0f;
    for (int press = 0; press < 3; ++press) {
        const float before = Vy();
        Press("Jump");
        Frames(2);
        jumps += (Vy() - before) / kJumpDv;
    }
    EXPECT_NEAR(jumps, 1.0f, 1e-3f);
    EXPECT_TRUE(player->doubleJump);
}

TEST_F(PlayerControllerTest, OnTheGroundAndAgainInTheAirTwoJumpsAndAThirdPressDoesNothing) {
    Floor();
    Character({0.0f, 1.0f});
    Frames(10);
    ASSERT_TRUE(player->isGrounded);
    const float g = -9.81f * kStep;  // what gravity takes per step

    Press("Jump");
    Frames(1);
    EXPECT_NEAR(Vy(), kJumpDv + g, 0.05f) << "the ground jump";
    EXPECT_FALSE(player->doubleJump) << "a ground jump leaves the mid-air one";
    Frames(8);
    ASSERT_FALSE(player->isGrounded);
    ASSERT_GT(Vy(), 0.0f) << "still rising: the next press is in the air";

    float before = Vy();
    Press("Jump");
    Frames(1);
    EXPECT_NEAR(Vy() - before, kJumpDv + 2.0f * g, 1e-3f) << "the mid-air jump";
    EXPECT_TRUE(player->doubleJump);

    before = Vy();
    Press("Jump");
    Frames(1);
    EXPECT_NEAR(Vy() - before, 2.0f * g, 1e-3f) << "a third press does nothing";

    // Landing clears the mid-air jump at the next step.
    Frames(150);
    EXPECT_TRUE(player->isGrounded);
    EXPECT_FALSE(player->doubleJump);
}

TEST_F(PlayerControllerTest, VerticalOnTheGroundDoesNothing) {
    Floor();
    Character({0.0f, 1.0f});
    Frames(10);
    ASSERT_TRUE(player->isGrounded);
    const float y = player->transform().GetPosition().y;
    Press("Vertical");
    Frames(3);
    EXPECT_NEAR(Vy(), 0.0f, 0.05f);
    EXPECT_NEAR(player->transform().GetPosition().y, y, 0.01f);
}

TEST_F(PlayerControllerTest, OwnCollidersNeverCountAsGround) {
    // Its circle is on the ground layer and covers its feet: it must not stand on itself.
    Character({0.0f, 10.0f});
    Frames(3);
    EXPECT_FALSE(player->isGrounded);
    EXPECT_FALSE(animator->GetBool("IsGrounded"));
    // So the mid-air jump is used once and for all while falling.
    Press("Jump");
    Frames(3);
    Press("Jump");
    Frames(1);
    EXPECT_TRUE(player->doubleJump);
}

TEST_F(PlayerControllerTest, ReleasingTheAxisStopsAtTheNextStepOnTheGroundAndInTheAir) {
    Floor();
    Character({0.0f, 1.0f});
    Frames(10);
    for (const bool inAir : {false, true}) {
        if (inAir) {
            Press("Jump");
            Frames(4);
        }
        engine::Input::SetAxis("Horizontal", 1.0f);
        Frames(1);
        // Full deflection is maxSpeed at once; on the ground the floor's friction takes a little
        // during the step.
        EXPECT_NEAR(body->velocity().x, 6.0f, inAir ? 1e-4f : 0.2f);
        EXPECT_NEAR(animator->GetFloat("Speed"), 1.0f, 1e-6f);
        engine::Input::SetAxis("Horizontal", 0.0f);
        Frames(1);
        EXPECT_EQ(body->velocity().x, 0.0f) << (inAir ? "in the air" : "on the ground");
        EXPECT_EQ(player->isGrounded, !inAir);
        EXPECT_NEAR(animator->GetFloat("vSpeed"), Vy(), 0.25f) << "read before the step's gravity";
    }
}

TEST_F(PlayerControllerTest, FacingFollowsTheAxisSignAndZeroNeverFlips) {
    Character({0.0f, 10.0f}, 0.0f);
    struct Step {
        float h;
        bool lookingRight;
    };
    const Step steps[] = {{0.0f, true}, {0.5f, true}, {0.0f, true}, {-0.2f, false},
                          {0.0f, false}, {-1.0f, false}, {1.0f, true}, {0.0f, true}};
    for (const Step& s : steps) {
        engine::Input::SetAxis("Horizontal", s.h);
        Frames(1);
        EXPECT_EQ(player->lookingRight, s.lookingRight) << "h = " << s.h;
        EXPECT_EQ(player->transform().GetLocalScale().x, s.lookingRight ? 1.0f : -1.0f) << "h = " << s.h;
    }
}

}  // namespace
