#include "game/bouncer/CameraController.h"

#include "engine/input/Input.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {
// The camera rests this far behind the character when m_speed is the default; the far plane
// leaves room for a slower camera and for layers set deep behind the level.
constexpr float kFarPlane = 2000.0f;
}  // namespace

void CameraController::Start() {
    mycam = GetComponent<engine::Camera>();
    if (engine::Camera* camera = mycam.Get()) {
        camera->nearClipPlane = 0.3f;
        camera->farClipPlane = kFarPlane;
    }
}

void CameraController::Update() {
    if (engine::Camera* camera = mycam.Get())
        camera->orthographicSize = static_cast<float>(engine::Screen::height()) / kPixelsPerUnit / kSizeFactor;
    const engine::Transform* player = Player.Get();
    // A speed of 0 or less would never close in and only drift by the offset for ever.
    if (!player || !(m_speed > 0.0f)) return;
    const engine::Vec3 eased = engine::Vec3::Lerp(transform().GetPosition(), player->GetPosition(), m_speed);
    transform().SetPosition(eased + engine::Vec3{0.0f, 0.0f, kDepthOffset});
}

}  // namespace game
