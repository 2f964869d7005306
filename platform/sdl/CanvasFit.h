#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Canvas;
class Scene;
}  // namespace engine

namespace platform::sdl {

// Keeps a scene's UI fitted to a resized window. A scene lays its UI out in pixels for the
// screen it was built on; when the window later has another size, every canvas's scale factor
// becomes its own times min(width / built width, height / built height), so the UI grows and
// shrinks with the window, whole and centred, and touches still land where it is drawn.
// A scene loaded after the resize is built for the new size and left as it is.
class CanvasFit {
public:
    // A scene was loaded: the next Apply takes its screen as the size it was built for.
    void SceneLoaded() { loaded_ = true; }
    // Before each frame (and each drawing): fits the canvases of the loaded scene and the
    // persistent one to a `width` x `height` screen.
    void Apply(int width, int height);

private:
    struct Fitted {
        engine::ObjectId canvas;
        float own;  // the scale factor the scene gave it
    };
    void FitScene(const engine::Scene& scene, float factor);

    bool loaded_ = true;  // a scene came since the last Apply
    int builtWidth_ = 0;
    int builtHeight_ = 0;
    float factor_ = 1.0f;
    std::vector<Fitted> fitted_;
    std::vector<engine::Canvas*> canvases_;  // reused by every Apply
};

}  // namespace platform::sdl
