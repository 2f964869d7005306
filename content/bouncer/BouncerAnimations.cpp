/*
 * Builds the animation state machines, each in a function-local static that is filled on the first
 * call and shared from then on. Frames are looked up through GetSprite, which registers the
 * catalog if a name is missing, so no registration has to come first. The tables keep the sprite
 * pointers they get, so they rely on those sprites staying in place.
 */
#include "content/bouncer/BouncerAnimations.h"

#include <string>

#include "content/art/SpriteCatalog.h"
#include "content/bouncer/BouncerSprites.h"
#include "engine/animation/AnimatorController.h"

namespace content::animations {
namespace {
namespace bs = bouncer_sprites;
using art::GetSprite;
using Mode = engine::AnimatorConditionMode;
}  // namespace

// Jump and Fall both require IsHit to be off, so a hit takes precedence over them. In the air with
// vSpeed from -0.5 to 0.5 neither is entered, which avoids flicker at the top of a jump.
const engine::AnimatorController& Hero() {
    static const engine::AnimatorController c{
        {{"Idle", {GetSprite(bs::kHeroIdle)}, 1.0f, true},
         {"Run", {GetSprite(bs::kHeroRunA), GetSprite(bs::kHeroRunB)}, 8.0f, true},
         {"Jump", {GetSprite(bs::kHeroJump)}, 1.0f, true},
         {"Fall", {GetSprite(bs::kHeroFall)}, 1.0f, true},
         {"Hit", {GetSprite(bs::kHeroHit)}, 1.0f, true}},
        {{"", "Hit", {{"IsHit", Mode::If}}},
         {"Hit", "Idle", {{"IsHit", Mode::IfNot}}},
         {"", "Jump", {{"IsHit", Mode::IfNot}, {"IsGrounded", Mode::IfNot}, {"vSpeed", Mode::Greater, 0.5f}}},
         {"", "Fall", {{"IsHit", Mode::IfNot}, {"IsGrounded", Mode::IfNot}, {"vSpeed", Mode::Less, -0.5f}}},
         {"Jump", "Idle", {{"IsGrounded", Mode::If}}},
         {"Fall", "Idle", {{"IsGrounded", Mode::If}}},
         {"Idle", "Run", {{"IsGrounded", Mode::If}, {"Speed", Mode::Greater, 0.1f}}},
         {"Run", "Idle", {{"Speed", Mode::Less, 0.1f}}}}};
    return c;
}

const engine::AnimatorController& Seed() {
    static const engine::AnimatorController c{
        {{"Idle", {GetSprite(bs::kSeedIdle)}, 1.0f, true},
         {"Shake", {GetSprite(bs::kSeedShakeA), GetSprite(bs::kSeedShakeB)}, 12.0f, true}},
        {{"Idle", "Shake", {{"IsTouched", Mode::If}}}, {"Shake", "Idle", {{"IsTouched", Mode::IfNot}}}}};
    return c;
}

const engine::AnimatorController& FurFly() {
    static const engine::AnimatorController c{
        {{"Fly", {GetSprite(bs::kFurFlyA), GetSprite(bs::kFurFlyB)}, 10.0f, true}}, {}};
    return c;
}

const engine::AnimatorController& Monsters() {
    static const engine::AnimatorController c = [] {
        engine::AnimatorController built;
        // Names and sprites count from 1. The rate varies with n % 4, giving 3.25 for monster 1,
        // 3.75 for monster 3 and 3.0 for monster 4, so neighbours don't bounce in step.
        for (int n = 1; n <= bs::kMonsterCount; ++n)
            built.states.push_back({"monster_" + std::to_string(n),
                                    {GetSprite(bs::MonsterSprite(n, 0)), GetSprite(bs::MonsterSprite(n, 1))},
                                    3.0f + 0.25f * static_cast<float>(n % 4), true});
        return built;
    }();
    return c;
}

}  // namespace content::animations
