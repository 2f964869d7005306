/*
 * Starts alpha tweens on whichever TweenService is current at the call; both overloads share one
 * compile-time property, and the returned Tween already has the group's id as its owner.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/TweenService.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::tweens {
namespace {

constexpr TweenProperty kGroupAlpha = MemberProperty<&CanvasGroup::alpha>();

}  // namespace

Tween Fade(CanvasGroup& group, float end, float duration) {
    return TweenService::Current().To(kGroupAlpha, &group, end, duration).SetOwner(group.GetId());
}

Tween Fade(CanvasGroup& group, float from, float end, float duration) {
    return TweenService::Current().FromTo(kGroupAlpha, &group, from, end, duration).SetOwner(group.GetId());
}

}  // namespace engine::tweens
