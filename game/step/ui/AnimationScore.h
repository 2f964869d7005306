#pragma once
#include "engine/scene/Component.h"

namespace game {

// The score label's entrance: when the curtain starts opening (OnAnimationTransitionOutStart)
// the label jumps to 2 x the screen height and drops back to its place over 1 s, after
// `delay`, with back ease-out. It reacts once per scene start. It listens from its activation,
// so the drop does not depend on whether the curtain opened before the label's first frame.
// A label without a RectTransform stays where it is.
class AnimationScore : public engine::Component {
public:
    float delay = 0.0f;  // seconds before the drop starts; set in the scene

    static constexpr float kDropSeconds = 1.0f;
    static constexpr float kOvershoot = 0.6f;  // of the back ease-out

    // Handler of CanvasManager::OnAnimationTransitionOutStart.
    void OnAnimationTransitionOutStart();

    void OnEnable() override;
};

}  // namespace game
