#pragma once
#include "engine/math/Vec2.h"

namespace engine {

class Collider2D;

// The result of a ray cast; converts to true when something was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;             // world position of the hit
    Vec2 normal;            // unit surface normal at the hit (against the ray for a start inside)
    float distance = 0.0f;  // from the origin along the ray, world units
    float fraction = 0.0f;  // distance over the cast's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
