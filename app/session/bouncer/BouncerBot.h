#pragma once
#include "app/session/GameBot.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}
namespace game {
class PlayerController;
}

namespace session {

// What the bouncer bot asks of the named input before the next frame.
struct BouncerMove {
    float horizontal = 0.0f;  // the "Horizontal" axis
    bool jump = false;        // press "Jump"
};

// Plays a cloud-bouncer level toward its exit, as a player with the keys would: it steers
// toward the exit (the level-change trigger, or in the forest the lamp the fur fly waits for),
// jumps when the ground ends or a wall rises in front of it, and uses the mid-air jump when it
// is falling with nothing under it. Without a PlayerController it does nothing.
class BouncerBot final : public GameBot {
public:
    static constexpr int kPressGap = 6;  // frames between two jump presses, at least

    void OnSceneLoaded() override;
    BouncerMove Decide();
    // Does what Decide says: the axis set, the jump pressed through `input`.
    void Act(ScriptPlayer& input) override;

private:
    void Scan();

    engine::Ref<game::PlayerController> player_;
    engine::Ref<engine::Transform> exit_;
    bool scanned_ = false;
    int sinceJump_ = kPressGap;
};

}  // namespace session
