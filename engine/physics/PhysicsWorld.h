#pragma once

namespace engine {

// The 2D physics world of the running game (Box2D behind our own types).
class PhysicsWorld {
public:
    static PhysicsWorld& Current();
    // One step of `dt` seconds: sync moved colliders, step, collect the contacts that began.
    void Step(float dt);
    // Dispatches the contacts collected by the last step, one by one.
    void DispatchContacts();
    void Reset();
};

}  // namespace engine
