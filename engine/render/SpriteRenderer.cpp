#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Transform& t = transform();
    const Vec3 centre = t.GetPosition();
    if (!sprite) return {centre, {}};
    const Vec3 scale = t.GetLossyScale();
    const Quat rotation = t.GetRotation();
    // The box of a turned rectangle spans the absolute projections of its two half-axes.
    const Vec3 halfX = rotation.Rotate({sprite->size.x * 0.5f * scale.x, 0.0f, 0.0f});
    const Vec3 halfY = rotation.Rotate({0.0f, sprite->size.y * 0.5f * scale.y, 0.0f});
    return {centre,
            {std::fabs(halfX.x) + std::fabs(halfY.x), std::fabs(halfX.y) + std::fabs(halfY.y),
             std::fabs(halfX.z) + std::fabs(halfY.z)}};
}

}  // namespace engine
