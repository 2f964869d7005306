/*
 * Turns the player's input into motion of the rigid body and shows it through the animator. Update
 * catches button presses once a frame and adds the jump and dive forces; FixedUpdate sets the
 * running speed, probes for ground and feeds the animator once a physics step. The two share
 * isGrounded and doubleJump, which decide whether a jump is allowed. Contacts and triggers add
 * bounces, puffs and the hit pose by the other object's tag. While the body or animator is
 * missing, the steps that need it are skipped.
 */
#include "game/bouncer/PlayerController.h"

#include <array>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TweenService.h"
#include "game/bouncer/BouncerNames.h"

namespace game {
namespace {

// Contact thresholds on the length of the relative velocity, units per second.
constexpr float kCloudPuffSpeed = 2.0f;
constexpr float kBlueMushroomSpeed = 15.0f;
constexpr float kBlueMushroomForce = 1000.0f;
constexpr float kCloudBounceForce = 700.0f;

float Length(engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Whether `collider` belongs to the character: on its body, or on its object or below it.
bool IsOwn(const engine::Collider2D& collider, const engine::GameObject& self, const engine::Rigidbody2D* body) {
    // The null check matters: without it a missing body would equal the null body of a collider
    // that has none, and plain ground would pass for the character's own.
    if (body && collider.attachedRigidbody() == body) return true;
    for (const engine::Transform* t = &collider.transform(); t; t = t->parent())
        if (&t->gameObject() == &self) return true;
    return false;
}

}  // namespace

void PlayerController::OnEnable() { engine::Application::SetKeepScreenOn(true); }

void PlayerController::OnDisable() { engine::Application::SetKeepScreenOn(false); }

void PlayerController::Start() {
    rb2d = GetComponent<engine::Rigidbody2D>();
    anim = GetComponent<engine::Animator>();
    if (engine::ParticleSystem* green = GreenParticle.Get()) green->emissionEnabled = false;
}

void PlayerController::Update() {
    // A jump from the ground leaves doubleJump alone, so one more is free in the air; stepping off
    // a ledge without jumping leaves that one too. Once it is used, presses in the air do nothing
    // until FixedUpdate clears the flag.
    if (engine::Input::GetButtonDown(bouncer::kJumpButton) && (isGrounded || !doubleJump)) {
        AddForce(jumpForce);
        if (!doubleJump && !isGrounded) doubleJump = true;
    }
    if (engine::Input::GetButtonDown(bouncer::kVerticalButton) && !isGrounded) AddForce(-2.0f * jumpForce);
}

void PlayerController::FixedUpdate() {
    // Reads the probe of the step before, as isGrounded is refreshed further down: land in step 10
    // and the mid-air jump returns in step 11. Until then isGrounded itself lets the character
    // jump.
    if (isGrounded) doubleJump = false;
    const float h = engine::Input::GetAxis(bouncer::kHorizontalAxis);
    engine::Animator* animator = anim.Get();
    if (animator) animator->SetFloat(bouncer::kSpeedParameter, std::fabs(h));
    engine::Rigidbody2D* body = rb2d.Get();
    // Only x is replaced, at h = 0.5 by 3 units per second with the default maxSpeed; y is carried
    // over, or each step would wipe out gravity, jumps and bounces.
    if (body) body->SetVelocity({h * maxSpeed, body->velocity().y});
    isGrounded = ProbeGround();
    if (animator) animator->SetBool(bouncer::kIsGroundedParameter, isGrounded);
    if ((h > 0.0f && !lookingRight) || (h < 0.0f && lookingRight)) Flip();
    if (animator && body) animator->SetFloat(bouncer::kVSpeedParameter, body->velocity().y);
}

bool PlayerController::ProbeGround() const {
    const engine::Transform* feet = groundCheck.Get();
    if (!feet) return false;
    const engine::Vec3 at = feet->GetPosition();
    // The character's own colliders may lie in the circle and on a ground layer: they never
    // count, or it would stand on itself and jump for ever.
    std::array<engine::Collider2D*, 8> found{};
    const int n = engine::Physics2D::OverlapCircleAll({at.x, at.y}, kGroundRadius, found, whatIsGround);
    for (int i = 0; i < n; ++i)
        if (!IsOwn(*found[static_cast<std::size_t>(i)], gameObject(), rb2d.Get())) return true;
    return false;
}

void PlayerController::Flip() {
    lookingRight = !lookingRight;
    engine::Vec3 scale = transform().GetLocalScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
}

void PlayerController::AddForce(float up) {
    if (engine::Rigidbody2D* body = rb2d.Get()) body->AddForce({0.0f, up}, engine::ForceMode2D::Force);
}

void PlayerController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // The length ignores direction: a relative velocity of (3, 4) gives 5, enough for a puff on a
    // cloud but not for a blue mushroom's push. Both limits are exclusive, and the bounce cloud
    // and plain mushroom have none.
    const float v = Length(collision.relativeVelocity);
    const engine::GameObject& other = collision.gameObject();
    if (v > kCloudPuffSpeed && other.CompareTag(bouncer::kCloudTag)) {
        SpawnCloudPuff();
    } else if (v > kBlueMushroomSpeed && other.CompareTag(bouncer::kMushroomBlueTag)) {
        AddForce(kBlueMushroomForce);
    } else if (other.CompareTag(bouncer::kCloudBounceTag)) {
        AddForce(kCloudBounceForce);
        SpawnCloudPuff();
    } else if (other.CompareTag(bouncer::kMushroomTag)) {
        if (engine::Animator* animator = anim.Get()) animator->SetBool(bouncer::kIsHitParameter, true);
        // The call comes kHitTime later, when the character may be gone, so it holds a Ref and
        // checks it instead of keeping a bare this.
        engine::TweenService::Current()
            .DelayedCall(kHitTime,
                         [self = engine::Ref<PlayerController>(this)] {
                             if (self) self->NotHit();
                         })
            .SetOwner(GetId());
    }
}

void PlayerController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(bouncer::kCloudTag)) {
        SpawnCloudPuff();
    } else if (other.gameObject().CompareTag(bouncer::kMushroomGreenTag)) {
        if (engine::ParticleSystem* green = GreenParticle.Get()) green->emissionEnabled = true;
    }
}

void PlayerController::NotHit() {
    if (engine::Animator* animator = anim.Get()) animator->SetBool(bouncer::kIsHitParameter, false);
}

void PlayerController::SpawnCloudPuff() {
    const engine::GameObject* puff = engine::Templates::Load(bouncer::kCloudParticlePath);
    if (!puff) {
        // Content without the template: the character plays on without the effect.
        if (!warnedNoPuff_) engine::Log::Warning(std::string("No template at ") + bouncer::kCloudParticlePath);
        warnedNoPuff_ = true;
        return;
    }
    engine::GameObject& clone = scene().Instantiate(*puff);
    clone.transform().SetPosition(transform().GetPosition());
    clone.transform().SetRotation(transform().GetRotation());
}

// Points a clone's references at its own parts. A new Ref to a part of the character must be
// mapped here too, or the clone would go on using the original's, for example pushing the
// original's body.
void PlayerController::OnCloned(const engine::CloneMap& map) {
    groundCheck = map.Map(groundCheck.Get());
    GreenParticle = map.Map(GreenParticle.Get());
    rb2d = map.Map(rb2d.Get());
    anim = map.Map(anim.Get());
}

}  // namespace game
