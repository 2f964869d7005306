#pragma once
#include "engine/math/Vec3.h"
#include "game/step/core/SceneServices.h"

namespace game {

// The follow camera: a component on the main camera's object that moves its own transform.
// It moves to each jump's landing point while the jump is in the air (and again when a lost
// run is continued), and plays a short zoom-out when the opening transition starts
// uncovering the scene. The orthographic size it zooms is the main camera's.
class MainCameraManager : public SceneServices {
public:
    float yDecal = -3.5f;  // world units: the camera's y is the player's y plus this

    static constexpr float kZoomDelay = 0.2f;     // seconds of real time from the event to the zoom
    static constexpr float kZoomSize = 1.0f;      // orthographic size of the close-up
    static constexpr float kZoomDuration = 1.0f;  // seconds back to the scene's size

    // Seconds a camera move takes: the player's jump time, read at each use, so the camera
    // lands with the player.
    float animTime() const;

    // Tweens the camera to (finalPos.x, finalPos.y + yDecal, its own z) over animTime with
    // the default ease. Only finalPos matters; startPos is what the callers know of the move.
    void UpdatePos(engine::Vec3 startPos, engine::Vec3 finalPos);

    // Handler of CanvasManager::OnAnimationTransitionOutStart: puts the camera at the player's
    // height at once and, 0.2 s of real time later, zooms out from size 1 to the scene's size
    // over 1 s; then stops listening, so the zoom plays once per activation.
    void OnAnimationTransitionOutStart();

    void OnEnable() override;

private:
    void StartZoom();
};

}  // namespace game
