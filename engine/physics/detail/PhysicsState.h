#pragma once
// Private to engine/physics: the Box2D side of the physics world. Nothing outside this
// folder includes it, so game code never sees Box2D.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics_detail {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline float Radians(float degrees) { return degrees * Quat::kDegToRad; }

// The private members of the physics components, for the world's code only.
struct ComponentAccess {
    static PhysicsHandle& Handle(Collider2D& c) { return c.handle_; }
    static const PhysicsHandle& Handle(const Collider2D& c) { return c.handle_; }
    static PhysicsHandle& Handle(Rigidbody2D& r) { return r.handle_; }
    static const PhysicsHandle& Handle(const Rigidbody2D& r) { return r.handle_; }
    static Rigidbody2D& Mutable(const Rigidbody2D& r) { return const_cast<Rigidbody2D&>(r); }
    static Vec2& Velocity(Rigidbody2D& r) { return r.velocity_; }
    static float& AngularVelocity(Rigidbody2D& r) { return r.angularVelocity_; }
    static Vec2& PendingForce(Rigidbody2D& r) { return r.pendingForce_; }
    static Vec2& PendingImpulse(Rigidbody2D& r) { return r.pendingImpulse_; }
    static float& Mass(Rigidbody2D& r) { return r.mass_; }
    static bool& AutoMass(Rigidbody2D& r) { return r.autoMass_; }
    static int BuiltInShape(const Collider2D& c) { return c.builtInShape_; }
};

// A collider's shape in the frame of the Box2D body it sits on, scale applied.
struct BodyLocalShape {
    ColliderShape2D::Kind kind = ColliderShape2D::Kind::Box;
    Vec2 center;
    float angle = 0.0f;  // radians
    Vec2 halfExtents;    // box
    float radius = 0.0f; // circle
    bool trigger = false;

    bool operator==(const BodyLocalShape&) const = default;
};

// One Rigidbody2D and its Box2D body.
struct BodyRecord {
    Rigidbody2D* owner = nullptr;  // null: a free slot
    b2Body* body = nullptr;        // null until the next sync creates it
    // The transform's pose at the last sync or write-back: a difference means it was moved by hand.
    Vec3 syncedPosition;
    Quat syncedRotation;
    float syncedAngle = 0.0f;  // the body's angle then, radians
    RigidbodyType2D builtType = RigidbodyType2D::Dynamic;
    float builtGravityScale = 1.0f;
    bool builtFreezeRotation = false;
    bool massDirty = false;  // fixtures or settings changed: recompute or re-apply the mass
};

// What the sync compares on every step to find the colliders that need no work, one per
// collider slot, kept apart from the records so that the scan over them reads little memory.
// Any change to the transform or an ancestor (a rigid body's transform included) changes its
// world version, so only the collider's own fields are kept besides.
struct ColliderWatch {
    const Collider2D* owner = nullptr;      // null: a free slot
    const Transform* transform = nullptr;   // the owner's
    std::uint32_t worldVersion = 0;         // the transform's world version at the last sync
    bool synced = false;                    // false: a fixture to build, or the watch is stale
    bool trigger = false;                   // the collider's fields at the last sync
    Vec2 offset;
    ColliderShape2D shape;
};

// One Collider2D and its Box2D fixture.
struct ColliderRecord {
    Collider2D* owner = nullptr;  // null: a free slot
    const Transform* transform = nullptr;  // the owner's, which lives as long as it does
    b2Fixture* fixture = nullptr; // null until the next sync builds it
    b2Body* ownBody = nullptr;    // the static body of a collider with no rigid body
    int bodyIndex = -1;           // the rigid body's record, -1 when it has its own body
    const Transform* builtParent = nullptr;  // a new parent may mean a new rigid body
    BodyLocalShape built;
    Vec3 syncedPosition;  // own body only: the transform's pose at the last sync
    Quat syncedRotation;
    float syncedAngle = 0.0f;        // ... and the body's angle from it, radians
    bool syncedAngleKnown = false;
    std::uint32_t serial = 0;  // new for every fixture built; names it in overlap pairs
};

// A contact that began in a step, waiting for DispatchContacts.
struct PendingContact {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool trigger = false;
    Vec2 relativeVelocity;  // a's velocity minus b's at the contact, when it began
    Vec2 normal;            // from a towards b
    std::array<Vec2, Collision2D::kMaxContacts> points{};
    std::array<float, Collision2D::kMaxContacts> separations{};
    int pointCount = 0;
};

// Two overlapping colliders found by the trigger tracker; key orders and names the pair.
struct OverlapPair {
    std::uint64_t key = 0;
    int a = -1;
    int b = -1;
};

struct PhysicsState;

// Records Box2D's contact begins during a step; delivers nothing.
class ContactRecorder : public b2ContactListener {
public:
    explicit ContactRecorder(PhysicsState& state) : state_(state) {}
    void BeginContact(b2Contact* contact) override;

private:
    PhysicsState& state_;
};

struct PhysicsState {
    static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};  // world units per second squared
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsState();

    std::unique_ptr<b2World> world;
    ContactRecorder recorder{*this};
    std::vector<BodyRecord> bodies;
    std::vector<int> freeBodies;
    std::vector<ColliderRecord> colliders;
    std::vector<ColliderWatch> watches;  // by the same index as colliders
    std::vector<int> freeColliders;
    std::vector<int> liveColliders;  // the slots in use, ascending: the order every pass keeps
    std::vector<int> sensors;  // colliders whose fixture is a sensor, by index, ascending
    std::vector<PendingContact> contacts;
    std::vector<OverlapPair> overlaps;          // trigger pairs overlapping after the last step
    std::vector<OverlapPair> previousOverlaps;  // ... and after the step before
    std::uint32_t nextSerial = 1;
    bool attachmentsDirty = false;  // a rigid body came or went: colliders look for theirs again
    bool anyMovingBody = false;     // a dynamic or kinematic body at the last sync: Box2D has work to do
    bool queriesStartInColliders = true;
    bool queriesHitTriggers = true;
};

// The collider record behind a fixture.
inline int ColliderIndexOf(const b2Fixture* f) {
    return static_cast<int>(const_cast<b2Fixture*>(f)->GetUserData().pointer) - 1;
}

// Whether two shapes overlap, touching included; exact for boxes (Box2D's skin is ignored).
bool ShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB);
// Whether a collider may be found by a query with these filters.
bool PassesQueryFilter(const PhysicsState& state, const b2Fixture& fixture, int layerMask);

// Applies a rigid body's changed settings (type, gravity scale, frozen rotation, mass).
void ApplyBodySettings(BodyRecord& rec);

// Records the begins of overlaps between triggers on non-dynamic bodies and other
// non-dynamic colliders, found after the step (see PhysicsWorld).
void TrackNonDynamicTriggers(PhysicsState& state);

}  // namespace engine::physics_detail
