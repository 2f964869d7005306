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
// The showcase: "monster_1" .. "monster_10", one state a monster, each a two-pose bounce.
// There are no transitions: ButtonMonster::AnimMonster plays the state it fires the trigger
// for (a trigger left set by a transition-less state would otherwise pull the showcase back
// to that monster later).
const engine::AnimatorController& Monsters();

}  // namespace content::animations
