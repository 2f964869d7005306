#pragma once
#include "engine/events/Event.h"
#include "game/core/SceneServices.h"

namespace game {

// The HUD and the game-over panel; their behaviour is added here.
//
// It also owns the four events of the curtain transition. They are static, so they outlive a
// scene reload: every subscriber removes itself when deactivated or after its first call.
// AnimationTransition is their one caller, through the raise methods below.
class CanvasManager : public SceneServices {
public:
    // The curtain starts covering the screen.
    static inline engine::Event<> OnAnimationTransitionInStart{"OnAnimationTransitionInStart"};
    // 0.2 s of real time after the screen is covered, just before the transition's callback.
    static inline engine::Event<> OnAnimationTransitionInEnd{"OnAnimationTransitionInEnd"};
    // The curtain starts uncovering the screen (every start of the game scene).
    static inline engine::Event<> OnAnimationTransitionOutStart{"OnAnimationTransitionOutStart"};
    // The screen is fully uncovered.
    static inline engine::Event<> OnAnimationTransitionOutEnd{"OnAnimationTransitionOutEnd"};

    // Each raises its own event when it has handlers, and does nothing otherwise.
    void _AnimationTransitionInStart();
    void _AnimationTransitionInEnd();
    void _AnimationTransitionOutStart();
    void _AnimationTransitionOutEnd();
};

}  // namespace game
