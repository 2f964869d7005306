#pragma once
#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
class RectTransform;
}

namespace game {

// The sideways entrance and exit that button groups and the tutorial hint share: each direct
// child of a group slides across a screen edge, the first child across the right one, the next
// across the left one, and so on. The children are UI elements anchored at the group's centre
// (their anchored x and local x are the same number).
namespace child_slide {

inline constexpr float kDuration = 1.0f;   // seconds
inline constexpr float kOvershoot = 0.6f;  // of the back eases

// +1 for the first child, then -1, +1, ...: which screen edge the child slides across.
float SideOf(int childIndex);
// Twice the screen width (in the child's canvas units) on that side: well beyond the edge,
// whatever the child's size.
float OffscreenX(const engine::RectTransform& rect, float side);

// Puts every child at OffscreenX of its side and tweens its local x back to where it stood,
// after `delay` seconds, with back ease-out.
void SlideIn(engine::GameObject& group, float delay);
// Tweens every child's local x to OffscreenX of its side after `delay` seconds with `ease`. As
// each arrives, the group's object is deactivated and that child is put back where it stood.
void SlideOut(engine::GameObject& group, float delay, engine::Ease ease);

}  // namespace child_slide
}  // namespace game
