#include "app/session/bouncer/BouncerBot.h"

#include "app/session/ScriptPlayer.h"
#include "engine/input/Input.h"

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/bouncer/LevelPieces.h"
#include "game/bouncer/PlayerController.h"

namespace session {
namespace {

constexpr float kAhead = 1.3f;       // units in front where it looks for ground
constexpr float kGroundDrop = 2.5f;  // ground this far below the feet still counts as a step down
constexpr float kWallReach = 1.1f;   // units in front where a wall makes it jump
constexpr float kArrived = 0.4f;     // units from the exit's x where it stops steering

template <class T>
engine::Transform* FindTransform() {
    if (T* t = engine::FindObjectOfType<T>()) return &t->transform();
    return nullptr;
}

}  // namespace

void BouncerBot::OnSceneLoaded() {
    scanned_ = false;
    player_ = nullptr;
    exit_ = nullptr;
    sinceJump_ = kPressGap;
}

void BouncerBot::Scan() {
    scanned_ = true;
    player_ = engine::FindObjectOfType<game::PlayerController>();
    engine::Transform* exit = FindTransform<game::LvlChange_Sky_Forest>();
    if (!exit) exit = FindTransform<game::LvlChange_DusktoSky>();
    if (!exit) exit = FindTransform<game::ToggleLight>();
    exit_ = exit;
}

BouncerMove BouncerBot::Decide() {
    if (!scanned_) Scan();
    BouncerMove move;
    game::PlayerController* player = player_.Get();
    if (!player) return move;
    ++sinceJump_;

    const engine::Vec3 at = player->transform().GetPosition();
    float direction = 1.0f;
    if (const engine::Transform* exit = exit_.Get()) {
        const float dx = exit->GetPosition().x - at.x;
        direction = dx < 0.0f ? -1.0f : 1.0f;
        move.horizontal = std::fabs(dx) > kArrived ? direction : 0.0f;
    } else {
        move.horizontal = 1.0f;
    }
    if (move.horizontal == 0.0f || sinceJump_ < kPressGap) return move;

    const int ground = player->whatIsGround;
    const engine::Transform* feet = player->groundCheck.Get();
    const engine::Vec2 foot = feet ? feet->GetPosition().xy() : at.xy();
    const engine::Rigidbody2D* body = player->rb2d.Get();
    const float vy = body ? body->velocity().y : 0.0f;

    bool jump = false;
    if (player->isGrounded) {
        const engine::Vec2 ahead{foot.x + direction * kAhead, foot.y + 0.3f};
        const bool gap = !engine::Physics2D::Raycast(ahead, {0.0f, -1.0f}, kGroundDrop, ground);
        // A wall at the feet or at the head (a mushroom's cap).
        const bool wall =
            static_cast<bool>(engine::Physics2D::Raycast({at.x, foot.y + 0.3f}, {direction, 0.0f}, kWallReach, ground)) ||
            static_cast<bool>(engine::Physics2D::Raycast({at.x, at.y + 0.5f}, {direction, 0.0f}, kWallReach, ground));
        jump = gap || wall;
    } else if (!player->doubleJump && vy < -1.0f) {
        // Falling with nothing to land on ahead, or toward the side of a ledge: the mid-air jump.
        const engine::Vec2 ahead{foot.x + direction * kAhead, foot.y};
        const bool landing = static_cast<bool>(engine::Physics2D::Raycast(ahead, {0.0f, -1.0f}, 8.0f, ground));
        const bool ledge = static_cast<bool>(
            engine::Physics2D::Raycast({at.x, foot.y + 0.1f}, {direction, 0.0f}, 2.0f * kWallReach, ground));
        jump = !landing || ledge;
    }
    if (jump) {
        move.jump = true;
        sinceJump_ = 0;
    }
    return move;
}

void BouncerBot::Act(ScriptPlayer& input) {
    const BouncerMove move = Decide();
    engine::Input::SetAxis("Horizontal", move.horizontal);
    if (move.jump) input.PressButton("Jump");
}

}  // namespace session
