#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Current() {
    static PhysicsWorld world;
    return world;
}

void PhysicsWorld::Step(float) {}
void PhysicsWorld::DispatchContacts() {}
void PhysicsWorld::Reset() {}

}  // namespace engine
