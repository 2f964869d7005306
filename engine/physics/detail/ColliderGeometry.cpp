/*
 * Computes a collider's shape in two frames: the world's, through its full transform, and its
 * body's, by walking up the parents. Sizes and scales are made absolute for the extents, so a
 * negative scale mirrors the centre but never yields a negative size. Only the body-local result
 * is clamped to kMinHalfExtent.
 */
#include "engine/physics/detail/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::physics_detail {
namespace {
Vec2 Abs(Vec2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }
Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

WorldShape ComputeWorldShape(const Collider2D& collider) {
    const Transform& t = collider.transform();
    const ColliderShape2D shape = collider.shape();
    const Vec2 scale = Abs(t.GetLossyScale().xy());
    WorldShape w;
    w.kind = shape.kind;
    w.center = t.TransformPoint(Vec3(collider.offset)).xy();
    w.angle = Radians(t.GetEulerZ());
    w.halfExtents = Scale(Abs(shape.size), scale) * 0.5f;
    // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at scale
    // (2, -3) gives 1.5.
    w.radius = std::fabs(shape.radius) * std::max(scale.x, scale.y);
    return w;
}

BodyLocalShape ComputeBodyLocalShape(const Collider2D& collider, const Transform& bodyTransform) {
    const ColliderShape2D shape = collider.shape();
    const Transform& own = collider.transform();
    // Walk the local placements from the collider up to (not including) the body's transform.
    Vec2 center = collider.offset;
    float angle = 0.0f;
    // Scale, then rotate, then translate: (1, 0) under scale 2, 90 degrees and position (5, 0)
    // becomes (5, 2). A collider on the body's own transform skips the loop.
    for (const Transform* t = &own; t != nullptr && t != &bodyTransform; t = t->parent()) {
        const float a = Radians(t->GetLocalEulerZ());
        center = Rotate(Scale(center, t->GetLocalScale().xy()), a) + t->GetLocalPosition().xy();
        angle += a;
    }
    // A Box2D body has position and angle but no scale, so the body's scale goes into the centre
    // here.
    center = Scale(center, bodyTransform.GetLossyScale().xy());
    const Vec2 scale = Abs(own.GetLossyScale().xy());

    BodyLocalShape local;
    local.kind = shape.kind;
    local.center = center;
    local.angle = angle;
    local.trigger = collider.isTrigger;
    if (shape.kind == ColliderShape2D::Kind::Box) {
        const Vec2 half = Scale(Abs(shape.size), scale) * 0.5f;
        local.halfExtents = {std::max(half.x, kMinHalfExtent), std::max(half.y, kMinHalfExtent)};
    } else {
        local.radius = std::max(std::fabs(shape.radius) * std::max(scale.x, scale.y), kMinHalfExtent);
    }
    return local;
}

}  // namespace engine::physics_detail
