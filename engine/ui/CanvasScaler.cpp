#include "engine/ui/CanvasScaler.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::FactorFor(Vec2 reference, int width, int height) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || width <= 0 || height <= 0) return 1.0f;
    return std::min(static_cast<float>(width) / reference.x, static_cast<float>(height) / reference.y);
}

void CanvasScaler::FollowScreen() {
    for (CanvasScaler* scaler : s_enabled) scaler->Apply();
}

void CanvasScaler::OnEnable() {
    canvas_ = GetComponent<Canvas>();
    appliedWidth_ = -1;
    s_enabled.push_back(this);
    Apply();
}

void CanvasScaler::OnDisable() {
    s_enabled.erase(std::remove(s_enabled.begin(), s_enabled.end(), this), s_enabled.end());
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
