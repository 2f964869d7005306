#pragma once
#include "engine/math/Vec2.h"
#include "engine/physics/detail/PhysicsHandle.h"
#include "engine/scene/Component.h"

namespace engine {

namespace physics_detail {
struct ComponentAccess;
}

enum class RigidbodyType2D {
    Dynamic,    // moved by gravity, forces and contacts; writes its pose back to the transform
    Kinematic,  // moved by its velocity or by its transform; pushes dynamic bodies, is not pushed
    Static,     // does not move unless its transform is moved
};

enum class ForceMode2D {
    Force,    // newtons, applied over the next physics step
    Impulse,  // newton-seconds, applied at once
};

// A Box2D body for its object and the colliders on it and its descendants (those without a
// nearer rigid body). The body is created at the next physics sync after OnEnable, at the
// transform's place then, and destroyed on OnDisable. After each step a dynamic or kinematic
// body that moved writes its position and z rotation back to the transform; moving the
// transform by hand teleports the body at the next sync.
//
// `bodyType`, `gravityScale` and `freezeRotation` are plain settings: they take effect at the
// next sync or the next call below, whichever comes first.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;    // times the world's gravity
    bool freezeRotation = false;  // contacts and torques do not turn it

    ~Rigidbody2D() override;

    // Linear velocity in world units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Angular velocity in degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Mass in kilograms: from the attached colliders' areas at density 1 unless set.
    float mass() const;
    // Fixes the mass (inertia scales with it); a value <= 0 returns to the automatic mass.
    void SetMass(float mass);
    bool useAutoMass() const { return autoMass_; }
    // Pushes the body at its centre of mass; only dynamic bodies respond.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // Position of the body (of its transform when it has none yet).
    Vec2 position() const;

    // Join and leave the physics world; final so that no subclass can skip it.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend struct physics_detail::ComponentAccess;
    PhysicsHandle handle_;
    // Held for a body that does not exist yet, handed over when it is created.
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;  // degrees per second
    Vec2 pendingForce_;
    Vec2 pendingImpulse_;
    float mass_ = 1.0f;  // last known mass, or the one set
    bool autoMass_ = true;
};

}  // namespace engine
