#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/step/ui/AnimationTransition.h"

namespace game {

// Opens the curtain when the game scene starts. The curtain covers the screen from the
// moment the scene is created, and opens before the first frame (0.3 s later, over 0.6 s).
class AnimationTransitionManager : public engine::Component {
public:
    engine::Ref<AnimationTransition> animationTransition;  // the scene's curtain, set in the scene

    // Activates the curtain's object and closes the curtain; `callback` runs once covered.
    void DoAnimIn(AnimationTransition::Callback callback = {});

    // Activates the curtain: it covers the screen in the background colour at once.
    void Awake() override;
    // Activates it again and opens it.
    void Start() override;
};

}  // namespace game
