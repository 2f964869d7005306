#pragma once

namespace engine {

// A component's slot in the physics world (-1 while it takes no part).
// A copy starts unregistered, so a cloned component gets its own slot when it is enabled.
struct PhysicsHandle {
    int index = -1;

    PhysicsHandle() = default;
    PhysicsHandle(const PhysicsHandle&) {}
    PhysicsHandle& operator=(const PhysicsHandle&) { return *this; }
    explicit operator bool() const { return index >= 0; }
};

}  // namespace engine
