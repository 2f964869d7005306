#pragma once
#include <cstddef>
#include <memory>

#include "engine/math/Vec2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
namespace physics_detail {
struct PhysicsState;
}

// The 2D physics world of the running game: Box2D behind our own collider, rigid-body and
// query types. The world creates and owns every Box2D body; components only hold a handle.
//
// One physics step (Step, then DispatchContacts, after FixedUpdate of all):
//   1. sync: bodies and colliders enabled since the last sync are created at their
//      transforms' places; those whose transforms moved or whose settings changed are
//      updated (colliders without a rigid body, and kinematic bodies, follow their transforms);
//   2. the Box2D step; contacts that begin are only recorded, never dispatched from inside Box2D;
//   3. dynamic and kinematic bodies that moved write their pose back to their transforms;
//   4. triggers on non-dynamic bodies are tested against every other non-dynamic collider
//      (Box2D makes no contact between two non-dynamic bodies), and pairs that start to
//      overlap are recorded like Box2D's (pairs with a dynamic body are left to Box2D);
//   5. DispatchContacts delivers the recorded contacts one by one, skipping a contact whose
//      colliders died or stopped taking part before its turn.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();

    // World units per second squared; (0, -9.81) by default.
    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    // One step of `dt` seconds: sync, step, write back, collect the contacts that began.
    void Step(float dt);
    // Delivers the contacts collected since the last dispatch, one by one: triggers as
    // OnTriggerEnter2D(other), solid contacts as OnCollisionEnter2D(collision), to every live
    // component of each collider's object and of its rigid body's object when that differs.
    void DispatchContacts();
    // Brings Box2D up to date with the scene (step 1 above). Steps and queries call it.
    void Sync();
    // Destroys every body and pending contact and restores the default settings.
    void Reset();

    // Box2D bodies alive (one per rigid body, one per collider without one).
    int bodyCount() const;
    std::size_t pendingContactCount() const;

    // Registration from the components' OnEnable/OnDisable.
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    physics_detail::PhysicsState& state() { return *state_; }

private:
    std::unique_ptr<physics_detail::PhysicsState> state_;
};

}  // namespace engine
