#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class PlayerController;

// The forest's fur fly (tag "FurFly"): it hovers where it is until the character comes within
// `followRadius`, then flies after it, a little behind and above; once it comes within
// `roostRadius` of its `roost` (the lamp) it stays there, hovering. Moved by its transform; its
// trigger collider is what the light trigger sees.
class FurFly : public engine::Component {
public:
    float followRadius = 3.0f;  // world units
    float speed = 9.0f;         // units per second, faster than the character
    float roostRadius = 0.6f;
    float hover = 0.25f;        // bobbing height, units
    engine::Ref<engine::Transform> roost;  // where it wants to go, set in the scene

    bool following() const { return following_; }
    bool roosting() const { return roosting_; }

    void Start() override;
    void Update() override;

private:
    engine::Ref<PlayerController> player_;
    engine::Vec3 anchor_;  // what it bobs around
    float clock_ = 0.0f;
    bool following_ = false;
    bool roosting_ = false;
};

}  // namespace game
