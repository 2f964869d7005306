#include "game/step/background/ResizeBackgroundSize.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace game {

void ResizeBackgroundSize::Start() {
    const auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr || renderer->sprite == nullptr) return;
    const engine::Vec2 size = renderer->sprite->size;  // the sprite's own, unscaled size
    const engine::Camera* camera = scene().mainCamera();
    const int screenHeight = engine::Screen::height();
    // Each is a divisor below: a zero would stretch the sprite to infinity.
    if (size.x <= 0.0f || size.y <= 0.0f || camera == nullptr || screenHeight <= 0) return;
    const float h = 2.0f * camera->viewHalfHeight();
    const float w = h / static_cast<float>(screenHeight) * static_cast<float>(engine::Screen::width());
    transform().SetLocalScale({w / size.x, h / size.y, 1.0f});
}

}  // namespace game
