#include "engine/physics/detail/PhysicsWorld.h"

#include <cstring>

#include "engine/detail/EngineState.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/detail/ColliderGeometry.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
using namespace physics_detail;

namespace physics_detail {

PhysicsState::PhysicsState() : world(std::make_unique<b2World>(ToB2(kDefaultGravity))) {
    world->SetContactListener(&recorder);
    // Reserved up front so that a running game allocates nothing per step.
    bodies.reserve(64);
    colliders.reserve(256);
    watches.reserve(256);
    liveColliders.reserve(256);
    sensors.reserve(16);
    contacts.reserve(128);
    overlaps.reserve(128);
    previousOverlaps.reserve(128);
}

}  // namespace physics_detail

namespace {

b2BodyType BodyTypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

template <class Record>
int TakeSlot(std::vector<Record>& records, std::vector<int>& free) {
    if (!free.empty()) {
        const int index = free.back();
        free.pop_back();
        return index;
    }
    records.emplace_back();
    return static_cast<int>(records.size()) - 1;
}

// Keeps a sorted list of indices sorted while one comes or goes.
void InsertSorted(std::vector<int>& list, int index) { list.insert(std::lower_bound(list.begin(), list.end(), index), index); }
void EraseSorted(std::vector<int>& list, int index) {
    const auto at = std::lower_bound(list.begin(), list.end(), index);
    if (at != list.end() && *at == index) list.erase(at);
}

// A collider's fixture from now on (null: none), keeping the list of sensors up to date.
void SetFixture(PhysicsState& s, int index, b2Fixture* fixture) {
    s.colliders[static_cast<std::size_t>(index)].fixture = fixture;
    s.watches[static_cast<std::size_t>(index)].synced = false;
    EraseSorted(s.sensors, index);
    if (fixture != nullptr && fixture->IsSensor()) InsertSorted(s.sensors, index);
}

// Wakes the dynamic bodies that touch `body` or its fixtures' new place, so that a static
// collider moved by hand does not leave sleeping bodies floating or pass through them unseen.
class WakeAround final : public b2QueryCallback {
public:
    explicit WakeAround(b2World& world) : world_(world) {}
    // With no dynamic body in the world there is nothing to wake, and the search is skipped.
    void SetNeeded(bool needed) { needed_ = needed; }
    void Around(b2Body& body) {
        if (!needed_) return;
        for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
            if (edge->other->GetType() == b2_dynamicBody) edge->other->SetAwake(true);
        for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) world_.QueryAABB(this, f->GetAABB(0));
    }
    bool ReportFixture(b2Fixture* fixture) override {
        b2Body* other = fixture->GetBody();
        if (other->GetType() == b2_dynamicBody && !other->IsAwake()) other->SetAwake(true);
        return true;
    }

private:
    b2World& world_;
    bool needed_ = true;
};

// Transform placement with the z rotation in radians, as Box2D wants it.
struct Pose {
    Vec3 position;
    Quat rotation;
};
Pose PoseOf(const Transform& t) { return {t.GetPosition(), t.GetRotation()}; }
float AngleOf(const Quat& q) { return Radians(q.EulerZ()); }

void ApplyMass(BodyRecord& rec) {
    rec.massDirty = false;
    Rigidbody2D& rb = *rec.owner;
    b2Body& body = *rec.body;
    if (body.GetType() != b2_dynamicBody) return;
    body.ResetMassData();
    if (!ComponentAccess::AutoMass(rb)) {
        b2MassData data;
        body.GetMassData(&data);
        const float wanted = ComponentAccess::Mass(rb);
        const float k = data.mass > 0.0f ? wanted / data.mass : 1.0f;
        data.mass = wanted;
        data.I *= k;  // same shape, scaled density
        body.SetMassData(&data);
    }
    ComponentAccess::Mass(rb) = body.GetMass();
}

// Hands pushes asked for before the body existed over to it, once its mass is known.
void ApplyPendingPushes(BodyRecord& rec) {
    Rigidbody2D& rb = *rec.owner;
    Vec2& force = ComponentAccess::PendingForce(rb);
    Vec2& impulse = ComponentAccess::PendingImpulse(rb);
    if (force.x != 0.0f || force.y != 0.0f) rec.body->ApplyForceToCenter(ToB2(force), true);
    if (impulse.x != 0.0f || impulse.y != 0.0f) rec.body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
    force = {};
    impulse = {};
}

}  // namespace

// The running engine's world (the engine state is never freed at exit, so components torn
// down at exit may still unregister safely).
PhysicsWorld& PhysicsWorld::Current() { return detail::State().physics; }

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<PhysicsState>()) {}
PhysicsWorld::~PhysicsWorld() { Reset(); }

Vec2 PhysicsWorld::gravity() const { return FromB2(state_->world->GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 gravity) { state_->world->SetGravity(ToB2(gravity)); }

int PhysicsWorld::bodyCount() const { return state_->world->GetBodyCount(); }
std::size_t PhysicsWorld::pendingContactCount() const { return state_->contacts.size(); }

void PhysicsWorld::Reset() {
    // Components still registered (a scene not yet torn down) just lose their slot.
    for (auto& rec : state_->colliders)
        if (rec.owner) ComponentAccess::Handle(*rec.owner).index = -1;
    for (auto& rec : state_->bodies)
        if (rec.owner) ComponentAccess::Handle(*rec.owner).index = -1;
    state_ = std::make_unique<PhysicsState>();
}

// --- Registration ----------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider2D& collider) {
    PhysicsHandle& handle = ComponentAccess::Handle(collider);
    if (handle) return;
    auto& s = *state_;
    handle.index = TakeSlot(s.colliders, s.freeColliders);
    if (s.watches.size() < s.colliders.size()) s.watches.resize(s.colliders.size());
    s.colliders[static_cast<std::size_t>(handle.index)] = ColliderRecord{.owner = &collider, .transform = &collider.transform()};
    s.watches[static_cast<std::size_t>(handle.index)] = ColliderWatch{.owner = &collider, .transform = &collider.transform()};
    InsertSorted(s.liveColliders, handle.index);
}

namespace {
void DestroyFixture(PhysicsState& s, int index) {
    ColliderRecord& rec = s.colliders[static_cast<std::size_t>(index)];
    if (rec.ownBody) {
        s.world->DestroyBody(rec.ownBody);  // takes the fixture with it
    } else if (rec.fixture) {
        rec.fixture->GetBody()->DestroyFixture(rec.fixture);
        if (rec.bodyIndex >= 0) s.bodies[static_cast<std::size_t>(rec.bodyIndex)].massDirty = true;
    }
    rec.ownBody = nullptr;
    SetFixture(s, index, nullptr);
    rec.bodyIndex = -1;
}
}  // namespace

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    PhysicsHandle& handle = ComponentAccess::Handle(collider);
    if (!handle) return;
    auto& s = *state_;
    DestroyFixture(s, handle.index);
    s.colliders[static_cast<std::size_t>(handle.index)] = ColliderRecord{};
    s.watches[static_cast<std::size_t>(handle.index)] = ColliderWatch{};
    EraseSorted(s.liveColliders, handle.index);
    s.freeColliders.push_back(handle.index);
    handle.index = -1;
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    PhysicsHandle& handle = ComponentAccess::Handle(body);
    if (handle) return;
    auto& s = *state_;
    handle.index = TakeSlot(s.bodies, s.freeBodies);
    s.bodies[static_cast<std::size_t>(handle.index)] = BodyRecord{.owner = &body};
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    PhysicsHandle& handle = ComponentAccess::Handle(body);
    if (!handle) return;
    auto& s = *state_;
    BodyRecord& rec = s.bodies[static_cast<std::size_t>(handle.index)];
    if (rec.body) {
        // Keep what the body was doing, should it be enabled again.
        ComponentAccess::Velocity(body) = FromB2(rec.body->GetLinearVelocity());
        ComponentAccess::AngularVelocity(body) = rec.body->GetAngularVelocity() * Quat::kRadToDeg;
        // Its fixtures die with it; their colliders get their own bodies at the next sync.
        for (std::size_t i = 0; i < s.colliders.size(); ++i) {
            ColliderRecord& c = s.colliders[i];
            if (c.owner && c.bodyIndex == handle.index) {
                SetFixture(s, static_cast<int>(i), nullptr);
                c.bodyIndex = -1;
            }
        }
        s.world->DestroyBody(rec.body);
    }
    rec = BodyRecord{};
    s.freeBodies.push_back(handle.index);
    handle.index = -1;
    s.attachmentsDirty = true;
}

// --- Sync ------------------------------------------------------------------------------------

namespace {

void CreateBody(PhysicsState& s, int index) {
    BodyRecord& rec = s.bodies[static_cast<std::size_t>(index)];
    Rigidbody2D& rb = *rec.owner;
    const Pose pose = PoseOf(rb.transform());
    b2BodyDef def;
    def.type = BodyTypeOf(rb.bodyType);
    def.position = ToB2(pose.position.xy());
    def.angle = AngleOf(pose.rotation);
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = rb.freezeRotation;
    def.linearVelocity = ToB2(ComponentAccess::Velocity(rb));
    def.angularVelocity = Radians(ComponentAccess::AngularVelocity(rb));
    rec.body = s.world->CreateBody(&def);
    rec.syncedPosition = pose.position;
    rec.syncedRotation = pose.rotation;
    rec.syncedAngle = def.angle;
    rec.builtType = rb.bodyType;
    rec.builtGravityScale = rb.gravityScale;
    rec.builtFreezeRotation = rb.freezeRotation;
    rec.massDirty = true;
    s.attachmentsDirty = true;
}

}  // namespace

namespace physics_detail {

// Applies changed settings of a rigid body to its Box2D body.
void ApplyBodySettings(BodyRecord& rec) {
    const Rigidbody2D& rb = *rec.owner;
    if (rec.builtType != rb.bodyType) {
        rec.body->SetType(BodyTypeOf(rb.bodyType));
        rec.builtType = rb.bodyType;
        rec.massDirty = true;
    }
    if (rec.builtGravityScale != rb.gravityScale) {
        rec.body->SetGravityScale(rb.gravityScale);
        rec.builtGravityScale = rb.gravityScale;
    }
    if (rec.builtFreezeRotation != rb.freezeRotation) {
        rec.body->SetFixedRotation(rb.freezeRotation);
        rec.builtFreezeRotation = rb.freezeRotation;
        rec.massDirty = true;
    }
    if (rec.massDirty) ApplyMass(rec);
}

}  // namespace physics_detail

namespace {

void SyncBody(PhysicsState& s, int index, WakeAround& wake) {
    BodyRecord& rec = s.bodies[static_cast<std::size_t>(index)];
    if (!rec.body) {
        CreateBody(s, index);
        return;
    }
    ApplyBodySettings(rec);
    const Pose pose = PoseOf(rec.owner->transform());
    if (pose.position == rec.syncedPosition && pose.rotation == rec.syncedRotation) return;
    // Moved by hand: teleport.
    rec.syncedPosition = pose.position;
    rec.syncedRotation = pose.rotation;
    rec.syncedAngle = AngleOf(pose.rotation);
    rec.body->SetTransform(ToB2(pose.position.xy()), rec.syncedAngle);
    rec.body->SetAwake(true);
    wake.Around(*rec.body);
}

// The enabled rigid body the collider sits on, as a record index; -1 for none.
int ResolveBody(const PhysicsState& s, const Collider2D& collider) {
    const Rigidbody2D* rb = collider.attachedRigidbody();
    if (!rb) return -1;
    const PhysicsHandle& h = ComponentAccess::Handle(*rb);
    if (!h || !s.bodies[static_cast<std::size_t>(h.index)].body) return -1;
    return h.index;
}

b2Fixture* BuildFixture(int index, b2Body& body, const BodyLocalShape& local, float friction) {
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (local.kind == ColliderShape2D::Kind::Box) {
        box.SetAsBox(local.halfExtents.x, local.halfExtents.y, ToB2(local.center), local.angle);
        def.shape = &box;
    } else {
        circle.m_p = ToB2(local.center);
        circle.m_radius = local.radius;
        def.shape = &circle;
    }
    def.density = 1.0f;
    def.friction = friction;
    def.restitution = 0.0f;
    def.isSensor = local.trigger;
    def.userData.pointer = static_cast<std::uintptr_t>(index) + 1;
    return body.CreateFixture(&def);
}

// The collider's shape; the engine's own box and circle without a virtual call.
inline ColliderShape2D ShapeOf(const Collider2D& c) {
    switch (ComponentAccess::BuiltInShape(c)) {
        case static_cast<int>(ColliderShape2D::Kind::Box): return static_cast<const BoxCollider2D&>(c).shape();
        case static_cast<int>(ColliderShape2D::Kind::Circle): return static_cast<const CircleCollider2D&>(c).shape();
        default: return c.shape();
    }
}

template <class T>
inline bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Whether the collider's shape has the bits of `seen`, its shape at the last sync. Field by field
// from the collider itself: a copy on the stack read back whole would stall on the store.
inline bool SameShape(const Collider2D& c, const ColliderShape2D& seen) {
    switch (ComponentAccess::BuiltInShape(c)) {
        case static_cast<int>(ColliderShape2D::Kind::Box):
            return seen.kind == ColliderShape2D::Kind::Box &&
                   SameBits(static_cast<const BoxCollider2D&>(c).size, seen.size);
        case static_cast<int>(ColliderShape2D::Kind::Circle):
            return seen.kind == ColliderShape2D::Kind::Circle &&
                   SameBits(static_cast<const CircleCollider2D&>(c).radius, seen.radius);
        default: return SameBits(c.shape(), seen);
    }
}

// Whether nothing a built collider follows from changed since its last sync: most colliders on
// most steps. Fields are compared bit for bit, which is cheaper than as numbers and differs
// only for the sign of a zero (then a sync finds nothing to do) and NaN (see Watch).
inline bool Unchanged(const ColliderWatch& w) {
    if (!w.synced || w.transform->worldVersion() != w.worldVersion) return false;
    const Collider2D& collider = *w.owner;
    return collider.isTrigger == w.trigger && SameBits(collider.offset, w.offset) && SameShape(collider, w.shape);
}

// What the next sync compares against: the collider as it is now, just synced. A NaN field
// never equals itself, so such a collider is synced again on every step.
void Watch(PhysicsState& s, int index, std::uint32_t version) {
    ColliderWatch& w = s.watches[static_cast<std::size_t>(index)];
    w.worldVersion = version;
    w.trigger = w.owner->isTrigger;
    w.offset = w.owner->offset;
    w.shape = ShapeOf(*w.owner);
    w.synced = w.offset == w.offset && w.shape == w.shape;
}

void SyncColliderNow(PhysicsState& s, int index, WakeAround& wake) {
    ColliderRecord& rec = s.colliders[static_cast<std::size_t>(index)];
    Collider2D& collider = *rec.owner;
    const Transform& own = *rec.transform;

    const bool reattach = s.attachmentsDirty || own.parent() != rec.builtParent;
    if (rec.fixture && reattach && ResolveBody(s, collider) != rec.bodyIndex) DestroyFixture(s, index);

    if (!rec.fixture) {
        rec.bodyIndex = ResolveBody(s, collider);
        b2Body* body = nullptr;
        const Transform* bodyTransform = &own;
        if (rec.bodyIndex >= 0) {
            BodyRecord& owner = s.bodies[static_cast<std::size_t>(rec.bodyIndex)];
            body = owner.body;
            bodyTransform = &owner.owner->transform();
            owner.massDirty = true;
        } else {
            const Pose pose = PoseOf(own);
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(pose.position.xy());
            def.angle = AngleOf(pose.rotation);
            rec.ownBody = body = s.world->CreateBody(&def);
            rec.syncedPosition = pose.position;
            rec.syncedRotation = pose.rotation;
            rec.syncedAngle = def.angle;
            rec.syncedAngleKnown = true;
        }
        rec.built = ComputeBodyLocalShape(collider, *bodyTransform);
        rec.builtParent = own.parent();
        SetFixture(s, index, BuildFixture(index, *body, rec.built, collider.friction));
        rec.serial = s.nextSerial++;
        if (!body->IsAwake()) body->SetAwake(true);
        wake.Around(*body);
        return;
    }
    rec.builtParent = own.parent();

    const Transform& bodyTransform =
        rec.bodyIndex >= 0 ? s.bodies[static_cast<std::size_t>(rec.bodyIndex)].owner->transform() : own;
    const BodyLocalShape local = ComputeBodyLocalShape(collider, bodyTransform);
    if (!(local == rec.built)) {
        // A new size, offset or trigger flag: a new fixture (and new contacts).
        b2Body* body = rec.fixture->GetBody();
        body->DestroyFixture(rec.fixture);
        rec.built = local;
        SetFixture(s, index, BuildFixture(index, *body, local, collider.friction));
        rec.serial = s.nextSerial++;
        if (rec.bodyIndex >= 0) s.bodies[static_cast<std::size_t>(rec.bodyIndex)].massDirty = true;
        wake.Around(*body);
    }
    if (rec.ownBody) {
        const Pose pose = PoseOf(own);
        if (pose.position == rec.syncedPosition && pose.rotation == rec.syncedRotation) return;
        rec.syncedPosition = pose.position;
        // Moved without turning (bit for bit the same rotation): the angle is the one before.
        if (std::memcmp(&pose.rotation, &rec.syncedRotation, sizeof(Quat)) != 0 || !rec.syncedAngleKnown) {
            rec.syncedAngle = AngleOf(pose.rotation);
            rec.syncedAngleKnown = true;
        }
        rec.syncedRotation = pose.rotation;
        rec.ownBody->SetTransform(ToB2(pose.position.xy()), rec.syncedAngle);
        wake.Around(*rec.ownBody);
    }
}

void SyncCollider(PhysicsState& s, int index, WakeAround& wake) {
    const std::uint32_t version = s.colliders[static_cast<std::size_t>(index)].transform->worldVersion();
    SyncColliderNow(s, index, wake);
    Watch(s, index, version);
}

// After a step: dynamic and kinematic bodies that moved put their pose on their transforms.
void WriteBack(PhysicsState& s) {
    for (auto& rec : s.bodies) {
        if (!rec.body || rec.body->GetType() == b2_staticBody || !rec.body->IsAwake()) continue;
        const Vec2 p = FromB2(rec.body->GetPosition());
        const float angle = rec.body->GetAngle();
        const bool moved = p.x != rec.syncedPosition.x || p.y != rec.syncedPosition.y;
        const bool turned = angle != rec.syncedAngle;
        if (!moved && !turned) continue;
        Transform& t = rec.owner->transform();
        if (moved) t.SetPosition(Vec3(p, rec.syncedPosition.z));
        if (turned) t.SetRotation(Quat::FromEulerZ(angle * Quat::kRadToDeg));
        // What the transform reads back now is what the next sync compares against.
        rec.syncedPosition = t.GetPosition();
        rec.syncedRotation = t.GetRotation();
        rec.syncedAngle = angle;
    }
}

}  // namespace

void PhysicsWorld::Sync() {
    auto& s = *state_;
    WakeAround wake(*s.world);
    bool anyDynamic = false;
    bool anyMoving = false;
    for (std::size_t i = 0; i < s.bodies.size(); ++i) {
        if (!s.bodies[i].owner) continue;
        SyncBody(s, static_cast<int>(i), wake);
        const b2BodyType type = s.bodies[i].body->GetType();
        anyDynamic = anyDynamic || type == b2_dynamicBody;
        anyMoving = anyMoving || type != b2_staticBody;
    }
    s.anyMovingBody = anyMoving;
    wake.SetNeeded(anyDynamic);
    if (s.attachmentsDirty) {
        // A rigid body came or went: every collider looks for its body again.
        for (std::size_t k = 0; k < s.liveColliders.size(); ++k) SyncCollider(s, s.liveColliders[k], wake);
    } else {
        // The watches in slot order, as the live list has them; a free slot has no owner.
        for (std::size_t i = 0; i < s.watches.size(); ++i) {
            const ColliderWatch& w = s.watches[i];
            if (w.owner && !Unchanged(w)) SyncCollider(s, static_cast<int>(i), wake);
        }
    }
    s.attachmentsDirty = false;
    for (auto& rec : s.bodies) {
        if (!rec.body) continue;
        if (rec.massDirty) ApplyMass(rec);
        ApplyPendingPushes(rec);
    }
}

void PhysicsWorld::Step(float dt) {
    auto& s = *state_;
    Sync();
    if (dt > 0.0f) {
        if (s.anyMovingBody) {
            s.world->Step(dt, PhysicsState::kVelocityIterations, PhysicsState::kPositionIterations);
        } else {
            // Only static bodies: Box2D's step would move nothing, make no contact (two static
            // bodies never touch) and spend its time in the bookkeeping around its solver and its
            // timers. What it must still do is its pair search, which empties the broadphase's
            // list of moved proxies. The contact manager is reached through the world's const
            // accessor; the world itself is not const.
            const_cast<b2ContactManager&>(s.world->GetContactManager()).FindNewContacts();
        }
    }
    WriteBack(s);
    TrackNonDynamicTriggers(s);
}

}  // namespace engine
