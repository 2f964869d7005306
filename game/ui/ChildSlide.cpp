/*
 * Moves the direct children of a UI group between their resting places and points beyond
 * alternating screen edges, with one tween per child. Distances come from the canvas size, so they
 * are in the same units as the anchored positions. Each call takes the children's present
 * positions as home, so let one slide finish before starting the next.
 */
#include "game/ui/ChildSlide.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace game::child_slide {
namespace {

// The group's children are UI elements: the scene gives each a RectTransform.
engine::RectTransform& RectOf(engine::Transform& child) {
    return *child.gameObject().GetComponent<engine::RectTransform>();
}

}  // namespace

float SideOf(int childIndex) { return childIndex % 2 == 0 ? 1.0f : -1.0f; }

// Measured from the group's centre: on a canvas 800 wide the right edge is at 400 and the target
// at 1600, while side -1 gives -1600.
float OffscreenX(const engine::RectTransform& rect, float side) { return 2.0f * side * rect.CanvasSize().x; }

void SlideIn(engine::GameObject& group, float delay) {
    engine::Transform& parent = group.transform();
    const int count = parent.childCount();
    for (int i = 0; i < count; ++i) {
        engine::Transform& child = *parent.GetChild(i);
        engine::RectTransform& rect = RectOf(child);
        const engine::Vec2 home = rect.anchoredPosition();
        rect.SetAnchoredPosition({OffscreenX(rect, SideOf(i)), home.y});
        // The target is an anchored x given to a local x tween, which works only while the
        // children are anchored at the group's centre.
        engine::tweens::LocalMoveX(child, home.x, kDuration).SetEase(engine::Ease::OutBack, kOvershoot).SetDelay(delay);
    }
}

void SlideOut(engine::GameObject& group, float delay, engine::Ease ease) {
    engine::Transform& parent = group.transform();
    const int count = parent.childCount();
    for (int i = 0; i < count; ++i) {
        engine::Transform& child = *parent.GetChild(i);
        engine::RectTransform& rect = RectOf(child);
        const engine::Vec2 home = rect.anchoredPosition();
        engine::tweens::LocalMoveX(child, OffscreenX(rect, SideOf(i)), kDuration)
            .SetEase(ease, kOvershoot)
            .SetDelay(delay)
            .OnComplete([owner = engine::Ref<engine::GameObject>(&group), child = engine::Ref<engine::RectTransform>(&rect),
                         home] {
                // The group is deactivated before the child goes home, so the jump back is not
                // seen. The tweens share one delay and duration, so the first to end does not cut
                // the others noticeably short.
                if (owner) owner->SetActive(false);
                if (child) child->SetAnchoredPosition(home);
            });
    }
}

}  // namespace game::child_slide
