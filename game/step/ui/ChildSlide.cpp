/*
 * Slides the direct children of a UI group in from, or out past, alternating screen edges. Both
 * slides go through ForEachChild, which reads each child's anchored position and side and hands
 * them to a lambda that starts one tween per child. That position counts as the child's home and
 * is kept only by the tween, so a slide has to begin with the children at rest: one begun midway
 * would take the passing position for home.
 */
#include "game/step/ui/ChildSlide.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace game::child_slide {
namespace {

// Calls `slide(child, rect, home, side)` for each direct child of the group, in order. The
// children are UI elements: the scene gives each a RectTransform.
template <class Slide>
void ForEachChild(engine::GameObject& group, Slide slide) {
    engine::Transform& parent = group.transform();
    const int count = parent.childCount();
    for (int i = 0; i < count; ++i) {
        engine::Transform& child = *parent.GetChild(i);
        engine::RectTransform& rect = *child.gameObject().GetComponent<engine::RectTransform>();
        slide(child, rect, rect.anchoredPosition(), SideOf(i));
    }
}

}  // namespace

float SideOf(int childIndex) { return childIndex % 2 == 0 ? 1.0f : -1.0f; }

float OffscreenX(float side) { return 2.0f * side * static_cast<float>(engine::Screen::width()); }

void SlideIn(engine::GameObject& group, float delay) {
    ForEachChild(group, [delay](engine::Transform& child, engine::RectTransform& rect, engine::Vec2 home, float side) {
        // Home was read before this jump, so the tween below still ends at the resting x; y is
        // kept as it was.
        rect.SetAnchoredPosition({OffscreenX(side), home.y});
        engine::tweens::LocalMoveX(child, home.x, kDuration).SetEase(engine::Ease::OutBack, kOvershoot).SetDelay(delay);
    });
}

void SlideOut(engine::GameObject& group, float delay, engine::Ease ease) {
    ForEachChild(group, [&group, delay, ease](engine::Transform& child, engine::RectTransform& rect, engine::Vec2 home,
                                              float side) {
        engine::tweens::LocalMoveX(child, OffscreenX(side), kDuration)
            .SetEase(ease, kOvershoot)
            .SetDelay(delay)
            .OnComplete([owner = engine::Ref<engine::GameObject>(&group), child = engine::Ref<engine::RectTransform>(&rect),
                         home] {
                // Runs once per child, as each has its own tween with the same delay and duration.
                // The references are tested because the tween may end after its objects are gone.
                if (owner) owner->SetActive(false);
                if (child) child->SetAnchoredPosition(home);
            });
    });
}

}  // namespace game::child_slide
