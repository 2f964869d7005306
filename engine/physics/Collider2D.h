#pragma once
#include "engine/math/Vec2.h"
#include "engine/physics/detail/PhysicsHandle.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody2D;
namespace physics_detail {
struct ComponentAccess;
}

// Engine side: a collider's shape in its own transform's units, before scaling.
struct ColliderShape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 size{1.0f, 1.0f};  // box: full width and height
    float radius = 0.5f;    // circle

    bool operator==(const ColliderShape2D&) const = default;
};

// Base of the 2D colliders. A collider takes part in physics while it is enabled and its
// object is active in the hierarchy. It sits on the rigid body of its own object or of the
// nearest ancestor that has one (attachedRigidbody); with none it is static and follows its
// transform (synced before each physics step and before each query). Its layer is its
// object's layer (0..31).
//
// Sizes scale with the transform's lossy scale; rotation about z is honoured. Changing
// `isTrigger`, `offset` or a subclass's size rebuilds its Box2D shape at the next sync, which
// counts as a new contact for everything it touches.
class Collider2D : public Component {
public:
    bool isTrigger = false;  // reports OnTriggerEnter2D and pushes nothing
    Vec2 offset;             // centre in the transform's local units
    float friction = 0.4f;   // surface friction (two touching colliders use the root of the
                             // product); read when its shape is built. 0: slides along walls

    ~Collider2D() override;

    // The enabled rigid body this collider moves with, or null when it is static.
    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the collider, from its transform as it is now.
    Bounds bounds() const;
    // Whether the world point lies inside (or on) the collider; false while it takes no part.
    bool OverlapPoint(Vec2 point) const;

    // Engine side: the shape the subclass describes.
    virtual ColliderShape2D shape() const = 0;

    // Join and leave the physics world; final so that no subclass can skip it.
    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider2D() = default;
    // For the engine's own box and circle, whose shape the physics sync reads without a
    // virtual call on every step.
    explicit Collider2D(ColliderShape2D::Kind builtIn) : builtInShape_(static_cast<int>(builtIn)) {}
    Collider2D(const Collider2D&) = default;

private:
    friend struct physics_detail::ComponentAccess;
    PhysicsHandle handle_;
    int builtInShape_ = -1;  // the ColliderShape2D::Kind of a BoxCollider2D or CircleCollider2D, else -1
};

}  // namespace engine
