#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle; its radius scales with the larger of the transform's x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() : Collider2D(ColliderShape2D::Kind::Circle) {}

    float radius = 0.5f;  // local units

    ColliderShape2D shape() const override { return {ColliderShape2D::Kind::Circle, {}, radius}; }
};

}  // namespace engine
