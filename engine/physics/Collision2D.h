#pragma once
#include <array>

#include "engine/math/Vec2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One point of a solid contact.
struct ContactPoint2D {
    Vec2 point;               // world position
    Vec2 normal;              // unit, pointing from `collider` (the other side) towards this side
    float separation = 0.0f;  // negative when the shapes overlap
};

// What OnCollisionEnter2D receives. Named from the receiver's view: `collider` is the one it
// hit, `otherCollider` its own.
struct Collision2D {
    static constexpr int kMaxContacts = 2;

    Collider2D* collider = nullptr;          // the other side's collider
    Collider2D* otherCollider = nullptr;     // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;        // `collider`'s rigid body, null when static
    Rigidbody2D* otherRigidbody = nullptr;   // the receiver's rigid body, null when static
    Vec2 relativeVelocity;                   // receiver's velocity minus the other's when the
                                             // contact began, world units per second
    std::array<ContactPoint2D, kMaxContacts> contacts{};
    int contactCount = 0;

    // The object of `collider`.
    GameObject& gameObject() const;
};

}  // namespace engine
