/*
 * Lets a component be used the same way whether or not its Box2D body exists yet. Accessors ask
 * LiveRecord for the body's record: with a body they work on Box2D directly, without one they fall
 * back to the component's own fields or its transform. Values stored there wait until a sync
 * creates the body.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/scene/GameObject.h"

namespace engine {
using namespace physics_detail;

namespace {
// The body's record with its settings brought up to date, or null while it has no body yet.
BodyRecord* LiveRecord(const Rigidbody2D& rb) {
    const PhysicsHandle& h = ComponentAccess::Handle(rb);
    if (!h) return nullptr;
    BodyRecord& rec = PhysicsWorld::Current().state().bodies[static_cast<std::size_t>(h.index)];
    // A registered component can hold a slot whose body is still null, because the next sync
    // creates it.
    if (!rec.body) return nullptr;
    ApplyBodySettings(rec);
    return &rec;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Covers destruction while still registered, which would leave the record's owner pointer
    // dangling.
    if (handle_) PhysicsWorld::Current().RemoveBody(*this);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Current().AddBody(*this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Current().RemoveBody(*this); }

Vec2 Rigidbody2D::velocity() const {
    if (const BodyRecord* rec = LiveRecord(*this)) return FromB2(rec->body->GetLinearVelocity());
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (BodyRecord* rec = LiveRecord(*this)) rec->body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    if (const BodyRecord* rec = LiveRecord(*this)) return rec->body->GetAngularVelocity() * Quat::kRadToDeg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (BodyRecord* rec = LiveRecord(*this)) rec->body->SetAngularVelocity(Radians(degreesPerSecond));
}

float Rigidbody2D::mass() const {
    // The mass depends on the colliders attached at the last sync: bring them up to date.
    if (handle_) PhysicsWorld::Current().Sync();
    // Box2D gives static and kinematic bodies a mass of zero, so those report mass_ instead.
    if (const BodyRecord* rec = LiveRecord(*this); rec && rec->body->GetType() == b2_dynamicBody)
        return rec->body->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
    // The negated test also sends NaN to automatic mass. Either way mass_ keeps its last value.
    autoMass_ = !(mass > 0.0f);
    if (!autoMass_) mass_ = mass;
    if (BodyRecord* rec = LiveRecord(*this)) {
        // LiveRecord applied the settings before this flag was set, so they are applied again for
        // the new mass to count at once.
        rec->massDirty = true;
        ApplyBodySettings(*rec);
    }
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    BodyRecord* rec = LiveRecord(*this);
    if (mode == ForceMode2D::Impulse) {
        if (rec) {
            rec->body->ApplyLinearImpulseToCenter(ToB2(force), true);
        } else {
            // Calls made before the body exists add up: (1, 0) then (0, 2) leaves (1, 2).
            pendingImpulse_ += force;
        }
    } else if (rec) {
        rec->body->ApplyForceToCenter(ToB2(force), true);
    } else {
        pendingForce_ += force;
    }
}

Vec2 Rigidbody2D::position() const {
    if (const BodyRecord* rec = LiveRecord(*this)) return FromB2(rec->body->GetPosition());
    return transform().GetPosition().xy();
}

}  // namespace engine
