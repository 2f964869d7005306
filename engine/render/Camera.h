#pragma once
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic camera looking down +z from its transform. The scene's main camera is
// the enabled one on an object tagged "MainCamera".
class Camera : public Component {
public:
    float orthographicSize = 5.0f;  // half the visible height, world units (see viewHalfHeight)
    // Width over height of the narrowest screen that still shows the full height; 0: any.
    // On a narrower screen the view grows taller, so its width is never less than this aspect
    // gives: the camera keeps the horizontal extent it has on its reference screen.
    float referenceAspect = 0.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    float depth = -1.0f;            // drawing order among cameras
    float nearClipPlane = 0.3f;     // world units in front of the camera
    float farClipPlane = 1000.0f;

    // Width over height of the screen it draws to.
    float aspect() const;
    // Half the visible height, world units: orthographicSize, times referenceAspect / aspect()
    // on screens narrower than referenceAspect.
    float viewHalfHeight() const;
    // The six planes of the visible box: left, right, bottom, top, near, far; normals inward.
    std::array<Plane, 6> FrustumPlanes() const;
    // Pixels (origin bottom-left) to world, at the camera's z + `depth`, and back.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
};

// Whether the box lies inside or crosses the planes (all of them).
bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);

}  // namespace engine
