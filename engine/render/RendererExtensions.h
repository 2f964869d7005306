#pragma once

namespace engine {

class Camera;
class SpriteRenderer;

// Visibility of renderers from cameras, for any game on the engine (the step game's parallax
// sprites, the cloud bouncer's layers).
struct RendererExtensions {
    // Whether the renderer's world bounds lie inside or cross the camera's view frustum: false
    // only when the box lies wholly outside one of its six planes. The bounds come from the
    // sprite's size and the transform alone, so an inactive renderer is measured like an
    // active one (a sprite can be placed and tested before it is switched on).
    static bool IsVisibleFrom(const SpriteRenderer& renderer, const Camera& camera);
};

}  // namespace engine
