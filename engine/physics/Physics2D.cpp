/*
 * Answers ray and circle queries by letting Box2D's tree propose fixtures and small callbacks
 * filter them, then mapping an accepted fixture back to its collider. A query first rejects bad
 * arguments, then syncs the world, then searches. The callbacks hold references to the physics
 * state and live only for one search. The settings are kept in that same state and are read as a
 * query runs.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsState.h"

namespace engine {
using namespace physics_detail;

namespace {

// Longest ray handed to Box2D; an infinite one would overflow its tree walk.
constexpr float kMaxRayDistance = 1e5f;

// Syncing first matters because Box2D searches its own fixtures, which lag behind moved transforms
// until then.
PhysicsState& SyncedState() {
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Sync();
    return world.state();
}

Collider2D* OwnerOf(const PhysicsState& s, const b2Fixture* f) {
    return s.colliders[static_cast<std::size_t>(ColliderIndexOf(f))].owner;
}

// The first collider (passing the filters) that contains a point.
class ContainsPoint final : public b2QueryCallback {
public:
    ContainsPoint(const PhysicsState& s, b2Vec2 point, int layerMask) : s_(s), point_(point), mask_(layerMask) {}
    bool ReportFixture(b2Fixture* f) override {
        // The tree matches bounding boxes only, so the exact point test decides. Returning true
        // goes on searching, false ends it.
        if (!PassesQueryFilter(s_, *f, mask_) || !f->TestPoint(point_)) return true;
        found = f;
        return false;
    }
    b2Fixture* found = nullptr;

private:
    const PhysicsState& s_;
    b2Vec2 point_;
    int mask_;
};

// The closest fixture along the ray, skipping those that contain its origin.
class ClosestHit final : public b2RayCastCallback {
public:
    ClosestHit(const PhysicsState& s, b2Vec2 origin, int layerMask) : s_(s), origin_(origin), mask_(layerMask) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // -1 tells Box2D to ignore this fixture and leave the ray's length as it was.
        if (!PassesQueryFilter(s_, *f, mask_) || f->TestPoint(origin_)) return -1.0f;
        found = f;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        return fraction;  // clip: only closer hits from here on
    }
    b2Fixture* found = nullptr;
    b2Vec2 hitPoint;
    b2Vec2 hitNormal;
    float hitFraction = 1.0f;

private:
    const PhysicsState& s_;
    b2Vec2 origin_;
    int mask_;
};

// Colliders overlapping a circle, into a caller's buffer.
class CircleOverlaps final : public b2QueryCallback {
public:
    CircleOverlaps(const PhysicsState& s, const b2CircleShape& circle, int layerMask, std::span<Collider2D*> out)
        : s_(s), circle_(circle), mask_(layerMask), out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        if (!PassesQueryFilter(s_, *f, mask_)) return true;
        b2Transform identity;
        identity.SetIdentity();
        if (!ShapesOverlap(circle_, identity, *f->GetShape(), f->GetBody()->GetTransform())) return true;
        out_[static_cast<std::size_t>(count++)] = OwnerOf(s_, f);
        // Stops once the buffer is full. The write above comes before this check, so the buffer
        // must hold at least one entry.
        return static_cast<std::size_t>(count) < out_.size();
    }
    int count = 0;

private:
    const PhysicsState& s_;
    const b2CircleShape& circle_;
    int mask_;
    std::span<Collider2D*> out_;
};

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    const float length = direction.Length();
    // Written as negations so that NaN is rejected too.
    if (!(length > 0.0f) || !(distance >= 0.0f)) return {};
    const Vec2 dir = direction / length;
    distance = std::min(distance, kMaxRayDistance);
    const PhysicsState& s = SyncedState();

    // A box of zero size at the origin finds the candidates. Such a hit has distance 0 and a
    // normal facing back along the ray.
    if (s.queriesStartInColliders) {
        ContainsPoint inside(s, ToB2(origin), layerMask);
        b2AABB box;
        box.lowerBound = ToB2(origin);
        box.upperBound = ToB2(origin);
        s.world->QueryAABB(&inside, box);
        if (inside.found) return {OwnerOf(s, inside.found), origin, dir * -1.0f, 0.0f, 0.0f};
    }
    // With no length left, only the containment test above could hit, and Box2D's ray cast needs
    // two distinct end points.
    if (distance <= 0.0f) return {};

    ClosestHit closest(s, ToB2(origin), layerMask);
    s.world->RayCast(&closest, ToB2(origin), ToB2(origin + dir * distance));
    if (!closest.found) return {};
    // The fraction is of the clamped distance: an infinite ray that hits at fraction 0.0002
    // reports 1e5 * 0.0002 = 20 units.
    return {OwnerOf(s, closest.found), FromB2(closest.hitPoint), FromB2(closest.hitNormal),
            closest.hitFraction * distance, closest.hitFraction};
}

int Physics2D::OverlapCircleAll(Vec2 point, float radius, std::span<Collider2D*> results, int layerMask) {
    if (results.empty() || !(radius >= 0.0f)) return 0;
    const PhysicsState& s = SyncedState();
    b2CircleShape circle;
    circle.m_p = ToB2(point);
    circle.m_radius = radius;
    b2AABB box;
    // The centre is already in world coordinates, hence the identity transform.
    circle.ComputeAABB(&box, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)), 0);
    CircleOverlaps overlaps(s, circle, layerMask, results);
    s.world->QueryAABB(&overlaps, box);
    return overlaps.count;
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, int layerMask) {
    Collider2D* found = nullptr;
    // A buffer of one ends the search at the first overlap reported, which need not be the
    // nearest.
    return OverlapCircleAll(point, radius, std::span<Collider2D*>(&found, 1), layerMask) > 0 ? found : nullptr;
}

bool Physics2D::queriesStartInColliders() { return PhysicsWorld::Current().state().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool value) { PhysicsWorld::Current().state().queriesStartInColliders = value; }
bool Physics2D::queriesHitTriggers() { return PhysicsWorld::Current().state().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { PhysicsWorld::Current().state().queriesHitTriggers = value; }

}  // namespace engine
