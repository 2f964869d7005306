/*
 * Keeps the screen covered from Awake until Start opens the curtain; DoAnimIn closes it on request
 * and passes the callback on to the curtain, which stores it.
 */
#include "game/step/ui/AnimationTransitionManager.h"

#include <utility>

#include "engine/scene/GameObject.h"

namespace game {

void AnimationTransitionManager::DoAnimIn(AnimationTransition::Callback callback) {
    animationTransition->gameObject().SetActive(true);
    animationTransition->DoAnimationIn(std::move(callback));
}

void AnimationTransitionManager::Awake() { animationTransition->gameObject().SetActive(true); }

void AnimationTransitionManager::Start() {
    animationTransition->gameObject().SetActive(true);
    animationTransition->DoAnimationOut();
}

}  // namespace game
