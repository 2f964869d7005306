#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

// The cloud-bouncer's camera: sizes the view from the screen height and eases after the
// character by a fixed fraction of the remaining distance every frame (not scaled by the frame
// time). Its depth settles 8 / m_speed behind the character, 80 at the default: the fixed point
// of z <- (1 - s) z + s (player z) - 8.
class CameraController : public engine::Component {
public:
    static constexpr float kPixelsPerUnit = 100.0f;
    static constexpr float kSizeFactor = 0.8f;
    static constexpr float kDepthOffset = -8.0f;  // added to the eased position every frame

    engine::Ref<engine::Transform> Player;  // followed when set
    float m_speed = 0.1f;                   // fraction of the distance per frame; <= 0 stays put
    engine::Ref<engine::Camera> mycam;

    void Start() override;
    void Update() override;
};

}  // namespace game
