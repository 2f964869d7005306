#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

// The cloud-bouncer's character: steered by the "Horizontal" axis, one mid-air jump on "Jump",
// a dive on "Vertical", bounced by what it touches. Its object carries a Rigidbody2D, its
// colliders and an Animator, and the tag "Player".
class PlayerController : public engine::Component {
public:
    static constexpr float kGroundRadius = 0.15f;  // the ground probe's circle, world units
    static constexpr float kHitTime = 0.2f;        // seconds "IsHit" stays on

    float maxSpeed = 6.0f;     // units per second at full deflection
    float jumpForce = 500.0f;  // a jump's upward force; a dive pushes down with twice it
    engine::Ref<engine::Transform> groundCheck;  // the feet, set in the scene
    int whatIsGround = 0;                        // layer mask of what counts as ground
    bool lookingRight = true;
    bool doubleJump = false;  // the mid-air jump is used
    engine::Ref<engine::ParticleSystem> GreenParticle;  // switched on by a green mushroom
    engine::Ref<engine::Rigidbody2D> rb2d;
    engine::Ref<engine::Animator> anim;
    bool isGrounded = false;  // the latest ground probe

    // The screen stays awake while a level's character plays (engine::Application::SetKeepScreenOn).
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCloned(const engine::CloneMap& map) override;

    // Clears "IsHit".
    void NotHit();
    // Mirrors the character.
    void Flip();

private:
    // Whether a ground collider other than the character's own overlaps the probe circle.
    bool ProbeGround() const;
    void AddForce(float up);
    // Clones the puff template at the character's place.
    void SpawnCloudPuff();

    bool warnedNoPuff_ = false;
};

}  // namespace game
