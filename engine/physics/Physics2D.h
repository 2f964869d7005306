#pragma once
#include <limits>
#include <span>

#include "engine/math/Vec2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// Queries against the current physics world. Each first syncs colliders whose transforms
// moved since the last sync, so it sees the scene as it is now (a teleport in the same frame
// included). Only colliders that take part (enabled, on active objects) are found; layer
// masks select by the collider's object layer (bit n = layer n).
//
// Settings (process-wide, back to their defaults on PhysicsWorld::Reset):
//   queriesStartInColliders  true: a collider that contains a ray's origin is hit at
//                            distance 0; false: such colliders are skipped by the ray.
//   queriesHitTriggers       true: trigger colliders are found by every query.
class Physics2D {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The closest collider along the ray within `distance` (clamped to 1e5 units).
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                int layerMask = kAllLayers);
    // A collider overlapping the circle (touching counts), or null.
    static Collider2D* OverlapCircle(Vec2 point, float radius, int layerMask = kAllLayers);
    // Every collider overlapping the circle, up to results.size(); returns how many were stored.
    static int OverlapCircleAll(Vec2 point, float radius, std::span<Collider2D*> results,
                                int layerMask = kAllLayers);

    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
};

}  // namespace engine
