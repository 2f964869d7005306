#include "game/ui/CanvasManager.h"

namespace game {

// Event::Raise itself does nothing on an empty list, so each method is one call.
void CanvasManager::_AnimationTransitionInStart() { OnAnimationTransitionInStart.Raise(); }
void CanvasManager::_AnimationTransitionInEnd() { OnAnimationTransitionInEnd.Raise(); }
void CanvasManager::_AnimationTransitionOutStart() { OnAnimationTransitionOutStart.Raise(); }
void CanvasManager::_AnimationTransitionOutEnd() { OnAnimationTransitionOutEnd.Raise(); }

}  // namespace game
