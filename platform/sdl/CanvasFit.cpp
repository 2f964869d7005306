#include "platform/sdl/CanvasFit.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace platform::sdl {

void CanvasFit::Apply(int width, int height) {
    auto& scenes = engine::SceneManager::Current();
    const engine::Scene* scene = scenes.activeScene();
    if (loaded_) {
        // A new scene is built for the screen as it is now; the old one's canvases are gone.
        loaded_ = false;
        builtWidth_ = width;
        builtHeight_ = height;
        fitted_.clear();
        factor_ = 1.0f;
    }
    if (builtWidth_ <= 0 || builtHeight_ <= 0) return;
    const float factor = std::min(static_cast<float>(width) / static_cast<float>(builtWidth_),
                                  static_cast<float>(height) / static_cast<float>(builtHeight_));
    // Nothing to do while the window keeps the size the scene was built for.
    if (factor == 1.0f && factor_ == 1.0f) return;
    factor_ = factor;
    if (scene) FitScene(*scene, factor);
    FitScene(scenes.persistentScene(), factor);
}

void CanvasFit::FitScene(const engine::Scene& scene, float factor) {
    canvases_.clear();
    scene.FindObjectsOfType(canvases_);
    for (engine::Canvas* canvas : canvases_) {
        auto it = std::find_if(fitted_.begin(), fitted_.end(), [&](const Fitted& f) { return f.canvas == canvas->GetId(); });
        if (it == fitted_.end()) it = fitted_.insert(fitted_.end(), {canvas->GetId(), canvas->scaleFactor});
        canvas->scaleFactor = it->own * factor;
    }
}

}  // namespace platform::sdl
