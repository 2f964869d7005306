#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box in its transform's frame (so it turns with the transform).
class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() : Collider2D(ColliderShape2D::Kind::Box) {}

    Vec2 size{1.0f, 1.0f};  // full width and height in local units

    ColliderShape2D shape() const override { return {ColliderShape2D::Kind::Box, size, 0.0f}; }
};

}  // namespace engine
