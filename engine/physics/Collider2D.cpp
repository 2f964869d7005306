/*
 * Enabling adds a collider to the current physics world and disabling removes it. The body search
 * walks up the transforms, passing over disabled bodies. Bounds and point tests compute the world
 * shape afresh on each call instead of asking Box2D, so they need no sync first.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/math/Transcendental.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ColliderGeometry.h"
#include "engine/scene/GameObject.h"

namespace engine {
using namespace physics_detail;

Collider2D::~Collider2D() {
    // The handle is still set here only if OnDisable has not already removed the collider.
    if (handle_) PhysicsWorld::Current().RemoveCollider(*this);
}

void Collider2D::OnEnable() { PhysicsWorld::Current().AddCollider(*this); }
void Collider2D::OnDisable() { PhysicsWorld::Current().RemoveCollider(*this); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent())
        if (Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

Bounds Collider2D::bounds() const {
    const WorldShape w = ComputeWorldShape(*this);
    Vec2 extents{w.radius, w.radius};
    if (w.kind == ColliderShape2D::Kind::Box) {
        const float c = std::fabs(Cos(w.angle));
        const float s = std::fabs(Sin(w.angle));
        // Half extents of 2 by 1 turned 90 degrees give c = 0 and s = 1, hence 1 by 2.
        extents = {c * w.halfExtents.x + s * w.halfExtents.y, s * w.halfExtents.x + c * w.halfExtents.y};
    }
    return {Vec3(w.center, transform().GetPosition().z), Vec3(extents, 0.0f)};
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!isActiveAndEnabled()) return false;
    const WorldShape w = ComputeWorldShape(*this);
    if (w.kind == ColliderShape2D::Kind::Circle) return Vec2::Distance(point, w.center) <= w.radius;
    // Undoing the box's turn lets plain half-extent comparisons decide; the edge counts as inside.
    const Vec2 local = Rotate(point - w.center, -w.angle);
    return std::fabs(local.x) <= w.halfExtents.x && std::fabs(local.y) <= w.halfExtents.y;
}

}  // namespace engine
