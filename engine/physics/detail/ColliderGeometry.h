#pragma once
// Private to engine/physics: where a collider is, computed from its transforms.
#include "engine/math/Transcendental.h"
#include "engine/math/Vec2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/PhysicsState.h"

namespace engine::physics_detail {

// A collider placed in the world: centre, rotation and scaled size.
struct WorldShape {
    ColliderShape2D::Kind kind = ColliderShape2D::Kind::Box;
    Vec2 center;
    float angle = 0.0f;  // radians
    Vec2 halfExtents;
    float radius = 0.0f;
};

// Smallest sizes handed to Box2D; a zero-sized shape would be degenerate.
constexpr float kMinHalfExtent = 1e-4f;

WorldShape ComputeWorldShape(const Collider2D& collider);
// The collider's shape in the frame of `bodyTransform` (its own transform or the rigid
// body's, an ancestor), from the local placements in between; independent of where the
// body is, so moving the body changes nothing here.
BodyLocalShape ComputeBodyLocalShape(const Collider2D& collider, const Transform& bodyTransform);

inline Vec2 Rotate(Vec2 v, float angle) {
    const float c = Cos(angle);
    const float s = Sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace engine::physics_detail
