/*
 * Appends the bouncer's state to the run summary as JSON text. The scene keys go first, then one
 * object built from the live PlayerController: velocity from its body, flags from its own fields
 * and parameters from its animator. It only reads the game, and leaves the enclosing object for
 * the caller to close.
 */
#include "app/session/bouncer/BouncerSummary.h"

#include "app/session/JsonText.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/bouncer/BouncerNames.h"
#include "game/bouncer/PlayerController.h"

namespace session {

void AppendBouncerSummary(std::string& out, const RunCounts&) {
    AppendSceneKeys(out);

    json::AppendKey(out, "bouncer");
    const game::PlayerController* player = engine::FindObjectOfType<game::PlayerController>();
    // A found but disabled player gives null too; no brace is open yet, so returning here leaves
    // the text balanced.
    if (!player || !player->isActiveAndEnabled()) {
        out += "null";
        return;
    }
    namespace names = game::bouncer;
    const engine::Vec3 p = player->transform().GetPosition();
    const engine::Rigidbody2D* body = player->rb2d.Get();
    // Body and animator are optional: without them the values read as zero or false, so the set of
    // keys stays the same.
    const engine::Vec2 v = body ? body->velocity() : engine::Vec2{};
    const float position[2] = {p.x, p.y};
    const float velocity[2] = {v.x, v.y};
    const engine::Animator* anim = player->anim.Get();
    out += '{';
    json::AppendKey(out, "position", true);
    json::AppendNumbers(out, position, 2);
    json::AppendKey(out, "velocity");
    json::AppendNumbers(out, velocity, 2);
    json::AppendKey(out, "grounded");
    json::AppendBool(out, player->isGrounded);
    json::AppendKey(out, "double_jump");
    json::AppendBool(out, player->doubleJump);
    json::AppendKey(out, "looking_right");
    json::AppendBool(out, player->lookingRight);
    json::AppendKey(out, "anim");
    out += '{';
    json::AppendKey(out, names::kSpeedParameter, true);
    json::AppendNumber(out, anim ? anim->GetFloat(names::kSpeedParameter) : 0.0f);
    json::AppendKey(out, names::kIsGroundedParameter);
    json::AppendBool(out, anim && anim->GetBool(names::kIsGroundedParameter));
    json::AppendKey(out, names::kVSpeedParameter);
    json::AppendNumber(out, anim ? anim->GetFloat(names::kVSpeedParameter) : 0.0f);
    json::AppendKey(out, names::kIsHitParameter);
    json::AppendBool(out, anim && anim->GetBool(names::kIsHitParameter));
    // Closes "anim", then "bouncer".
    out += "}}";
}

}  // namespace session
