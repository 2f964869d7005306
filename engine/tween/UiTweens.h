#pragma once
// Tweens of UI elements. Each is keyed by its target (the CanvasGroup), so
// TweenService::Kill(&group) ends them, and owned by it, so they end silently when the target
// is destroyed. All go through TweenService::Current().
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;

namespace tweens {

// The group's alpha from its value at the first advance to `end`.
Tween Fade(CanvasGroup& group, float end, float duration);
// The group's alpha from `from` to `end`.
Tween Fade(CanvasGroup& group, float from, float end, float duration);

}  // namespace tweens
}  // namespace engine
