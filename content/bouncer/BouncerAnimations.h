#pragma once

namespace engine {
struct AnimatorController;
}

// The cloud-bouncer's animation state machines, built once and shared by every animator.
namespace content::animations {

// "Idle", "Run", "Jump", "Fall", "Hit", from "Speed", "IsGrounded", "vSpeed" and "IsHit".
const engine::AnimatorController& Hero();
// "Idle" and "Shake" while "IsTouched".
const engine::AnimatorController& Seed();
// "Fly": two wing beats.
const engine::AnimatorController& FurFly();

}  // namespace content::animations
