/*
 * Registers enabled scalers in the engine state's list and rewrites a canvas's scaleFactor only
 * when the screen size or reference resolution differs from the values last applied.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

#include "engine/detail/EngineState.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::FactorFor(Vec2 reference, int width, int height) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || width <= 0 || height <= 0) return 1.0f;
    // A 1080 x 1920 reference on a 1080 x 2400 screen gives min(1, 1.25) = 1, so the width
    // decides.
    return std::min(static_cast<float>(width) / reference.x, static_cast<float>(height) / reference.y);
}

void CanvasScaler::FollowScreen() {
    for (CanvasScaler* scaler : detail::State().canvasScalers) scaler->Apply();
}

void CanvasScaler::OnEnable() {
    canvas_ = GetComponent<Canvas>();
    // Forces the Apply below to set the factor even if the screen is the same size as before the
    // scaler was disabled.
    appliedWidth_ = -1;
    detail::State().canvasScalers.push_back(this);
    Apply();
}

void CanvasScaler::OnDisable() {
    std::vector<CanvasScaler*>& enabled = detail::State().canvasScalers;
    enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
}

void CanvasScaler::Apply() {
    const int width = Screen::width();
    const int height = Screen::height();
    if (!canvas_ || (width == appliedWidth_ && height == appliedHeight_ && referenceResolution == appliedReference_))
        return;
    appliedWidth_ = width;
    appliedHeight_ = height;
    appliedReference_ = referenceResolution;
    canvas_->scaleFactor = FactorFor(referenceResolution, width, height);
}

}  // namespace engine
