/*
 * Hands the object's children to the shared slide helpers, entering on every activation and
 * leaving with a back ease-out.
 */
#include "game/step/ui/AnimButtonHierarchy.h"

#include "game/step/ui/ChildSlide.h"

namespace game {

void AnimButtonHierarchy::OnEnable() { DoAnimIn(); }

void AnimButtonHierarchy::DoAnimIn() { child_slide::SlideIn(gameObject(), delay); }

void AnimButtonHierarchy::DoAnimOut() { child_slide::SlideOut(gameObject(), delay, engine::Ease::OutBack); }

}  // namespace game
