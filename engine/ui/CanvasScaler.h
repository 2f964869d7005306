#pragma once
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;

// Scales its object's Canvas so that a UI laid out at `referenceResolution` (canvas units)
// fits any screen: the scale factor is min(width / reference width, height / reference
// height), which matches the screen's width on screens taller than the reference and its
// height on wider ones. The reference rectangle, centred, is then the largest rectangle of its
// aspect that fits on the screen (the safe area): everything laid out inside it stays inside
// the screen, whole, keeping its aspect. Elements anchored to the canvas's edges (see
// RectTransform) reach the real screen edges.
//
// It follows a change of screen size at once: Engine::Frame calls FollowScreen at the start of
// every frame (before touches are hit-tested), and a front end calls it after a resize that it
// draws before the next frame.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080.0f, 1920.0f};

    // The scale factor for a `width` x `height` pixel screen.
    static float FactorFor(Vec2 reference, int width, int height);
    // Rescales every enabled scaler's canvas whose screen size changed since it last did.
    static void FollowScreen();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    Canvas* canvas_ = nullptr;  // on the same object: they live and die together
    int appliedWidth_ = -1;
    int appliedHeight_ = -1;
    Vec2 appliedReference_;
};

}  // namespace engine
