/*
 * Steers an anchor point toward the character or the roost and places the object bobbing around
 * it. Update first tests for arrival, then moves the anchor toward one goal. The two state flags
 * are set here but never cleared.
 */
#include "game/bouncer/FurFly.h"

#include <cmath>

#include "engine/math/Transcendental.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/bouncer/PlayerController.h"

namespace game {
namespace {
constexpr float kBehind = 1.1f;  // units behind the character
constexpr float kAbove = 1.2f;
constexpr float kBobRate = 5.0f;  // radians per second

engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float step) {
    const engine::Vec3 d = to - from;
    const float length = d.Length();
    // Landing on the goal when it is within one step prevents overshoot, and the tiny-length test
    // avoids dividing by zero.
    return length <= step || length < 1e-6f ? to : from + d * (step / length);
}
}  // namespace

void FurFly::Start() {
    player_ = engine::FindObjectOfType<PlayerController>();
    anchor_ = transform().GetPosition();
}

void FurFly::Update() {
    const float dt = engine::Time::deltaTime();
    clock_ += dt;
    const engine::Transform* home = roost.Get();
    const PlayerController* player = player_.Get();
    // Distances are taken from the anchor, not the displayed position, so the bob cannot trip a
    // radius.
    if (!roosting_ && home && engine::Vec3::Distance(anchor_, home->GetPosition()) <= roostRadius) roosting_ = true;
    if (roosting_ && home) {
        anchor_ = MoveTowards(anchor_, home->GetPosition(), speed * dt);
    } else if (player) {
        const engine::Vec3 p = player->transform().GetPosition();
        if (!following_ && engine::Vec3::Distance(anchor_, p) <= followRadius) following_ = true;
        if (following_) {
            // Behind depends on facing: a character looking right at x = 5 puts the target at 3.9,
            // one looking left at 6.1.
            const float side = player->lookingRight ? -kBehind : kBehind;
            engine::Vec3 target{p.x + side, p.y + kAbove, anchor_.z};
            // The lamp is close: make for it instead of the character.
            if (home && engine::Vec3::Distance(anchor_, home->GetPosition()) <= followRadius) target = home->GetPosition();
            anchor_ = MoveTowards(anchor_, target, speed * dt);
        }
    }
    // Written even while idle; the sine is added to the anchor afresh, so it never accumulates.
    transform().SetPosition(anchor_ + engine::Vec3{0.0f, hover * engine::Sin(clock_ * kBobRate), 0.0f});
}

}  // namespace game
