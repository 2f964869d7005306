#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/step/core/SceneServices.h"

namespace engine {
class Transform;
}

namespace game {

// The spike wall that chases the player from the left. Parked at the left edge of the view
// until the run starts, it then moves right every physics step at the player's lead plus
// 5 + speed / 100 units per second (speed grows by 1 with every OnSetPoint), and follows the
// player's height smoothly. Every platform it touches starts to fall; touching the player
// launches the game over. It stops at a game over and waits at the edge after a continue
// until the next jump starts.
//
// Before the first frame it builds the wall: 200 clones of the one spike under `spikes`, laid
// out along the spikes' local x, drawn bottom to top, vibrating. The clones are made once and
// never destroyed. The motion moves the transform directly; no physics forces are involved.
class ContinuousMove : public SceneServices {
public:
    bool BLOCK_ME = false;                           // while true the hazard does not move at all
    engine::Ref<engine::Transform> spikes;           // parent of the spike row
    engine::Ref<engine::Transform> spikeToClone;     // the spike template, at first the only child
    engine::Ref<engine::Transform> cameraTransform;  // the horizontal motion runs along its x axis
    bool isMoving = false;                           // chasing
    float speed = 1.0f;                              // growth term of the speed; +1 per OnSetPoint
    std::vector<engine::Transform*> l;               // the spike row (children of `spikes`), bottom to top

    static constexpr int kSpikeCount = 200;          // the build clones until the row has this many children
    static constexpr float kSpikeSpacing = 0.0163f;  // local units between neighbours
    static constexpr float kVibration = 0.0054333336f;  // local x amplitude: a third of the spacing
    static constexpr float kVibrationSeconds = 0.3f;    // one way
    static constexpr int kFirstSortingOrder = 5;        // the lowest spike's

    // Starts chasing (the run's start, and every jump start).
    void DoMove();
    // Stops (a game over).
    void StopMove();
    // Handler of GameManager::OnSetPoint: one more point of speed; the total is not used.
    void OnSetPoint(int p);
    // To the left edge of the main camera's view; y and z stay.
    void Reposition();
    // Two units down. Not used by the game itself.
    void DoContinueRestart();
    // The player's world x minus the hazard's.
    float GetDistance() const;
    // Starts the spike row's vibration: local x yoyos between -kVibration and +kVibration.
    void DoMoveSpikes();

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    // Clones the spike template into a row, sorts it by height and sets the drawing order.
    void BuildWall();
};

}  // namespace game
