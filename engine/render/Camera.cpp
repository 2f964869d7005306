/*
 * Maps between screen pixels and world units for an orthographic camera and tests boxes against
 * its view. viewHalfHeight sets the scale that the planes and both conversions share, so they
 * agree on what is visible. Only the transform's position is used, not its rotation.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

float Camera::aspect() const {
    const int h = Screen::height();
    // A screen without height counts as square, which avoids a division by zero.
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

float Camera::viewHalfHeight() const {
    const float a = aspect();
    // With size 5, reference 0.5625 and aspect 0.45 the half height becomes 6.25; the half width
    // is then 6.25 * 0.45 = 2.8125, the same as 5 * 0.5625.
    if (referenceAspect > 0.0f && a > 0.0f && a < referenceAspect) return orthographicSize * (referenceAspect / a);
    return orthographicSize;
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    const Vec3 p = transform().GetPosition();
    const float halfH = viewHalfHeight();
    const float halfW = halfH * aspect();
    // With p.x = 2 and halfW = 3 the left plane's distance is 1, so x = -1 lies exactly on it.
    return {{
        {{1.0f, 0.0f, 0.0f}, -(p.x - halfW)},
        {{-1.0f, 0.0f, 0.0f}, p.x + halfW},
        {{0.0f, 1.0f, 0.0f}, -(p.y - halfH)},
        {{0.0f, -1.0f, 0.0f}, p.y + halfH},
        {{0.0f, 0.0f, 1.0f}, -(p.z + nearClipPlane)},
        {{0.0f, 0.0f, -1.0f}, p.z + farClipPlane},
    }};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 p = transform().GetPosition();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // One factor serves both axes, so pixels are square: 1000 pixels over a half height of 5 give
    // 0.01 units each.
    const float unitsPerPixel = h > 0.0f ? 2.0f * viewHalfHeight() / h : 0.0f;
    return {p.x + (screen.x - w * 0.5f) * unitsPerPixel, p.y + (screen.y - h * 0.5f) * unitsPerPixel, p.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 p = transform().GetPosition();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float halfH = viewHalfHeight();
    const float pixelsPerUnit = halfH > 0.0f ? h / (2.0f * halfH) : 0.0f;
    return {w * 0.5f + (world.x - p.x) * pixelsPerUnit, h * 0.5f + (world.y - p.y) * pixelsPerUnit, world.z - p.z};
}

bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& b) {
    for (const Plane& pl : planes) {
        // The box corner furthest along the normal; if even it is outside, the box is.
        const Vec3 far{b.center.x + (pl.normal.x >= 0 ? b.extents.x : -b.extents.x),
                       b.center.y + (pl.normal.y >= 0 ? b.extents.y : -b.extents.y),
                       b.center.z + (pl.normal.z >= 0 ? b.extents.z : -b.extents.z)};
        // Strictly less than zero, so a box that just touches a plane still counts as visible.
        if (pl.normal.x * far.x + pl.normal.y * far.y + pl.normal.z * far.z + pl.distance < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
