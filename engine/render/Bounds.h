#pragma once
#include "engine/math/Vec3.h"

namespace engine {

// An axis-aligned box in world units.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size on each axis

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
};

// A plane: points p with Dot(normal, p) + distance = 0; the normal points inside.
struct Plane {
    Vec3 normal;
    float distance = 0.0f;
};

}  // namespace engine
