/*
 * Tells whether a sprite renderer is in view by testing its bounds against the camera's frustum
 * planes.
 */
#include "engine/render/RendererExtensions.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

bool RendererExtensions::IsVisibleFrom(const SpriteRenderer& renderer, const Camera& camera) {
    return TestPlanesAABB(camera.FrustumPlanes(), renderer.bounds());
}

}  // namespace engine
