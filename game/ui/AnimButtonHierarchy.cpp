#include "game/ui/AnimButtonHierarchy.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// +1 for the first child, then -1, +1, ...: which screen edge the child slides across.
float SideOf(int childIndex) { return childIndex % 2 == 0 ? 1.0f : -1.0f; }

// Twice the screen width on that side: well beyond the edge, whatever the child's size.
float OffscreenX(float side) { return 2.0f * side * static_cast<float>(engine::Screen::width()); }

// The group's children are UI elements: the scene gives each a RectTransform.
engine::RectTransform& RectOf(engine::Transform& child) {
    return *child.gameObject().GetComponent<engine::RectTransform>();
}

}  // namespace

void AnimButtonHierarchy::OnEnable() { DoAnimIn(); }

void AnimButtonHierarchy::DoAnimIn() {
    const int count = transform().childCount();
    for (int i = 0; i < count; ++i) {
        engine::Transform& child = *transform().GetChild(i);
        engine::RectTransform& rect = RectOf(child);
        const engine::Vec2 home = rect.anchoredPosition();
        rect.SetAnchoredPosition({OffscreenX(SideOf(i)), home.y});
        engine::tweens::LocalMoveX(child, home.x, kSlideDuration)
            .SetEase(engine::Ease::OutBack, kOvershoot)
            .SetDelay(delay);
    }
}

void AnimButtonHierarchy::DoAnimOut() {
    const int count = transform().childCount();
    for (int i = 0; i < count; ++i) {
        engine::Transform& child = *transform().GetChild(i);
        engine::RectTransform& rect = RectOf(child);
        const engine::Vec2 home = rect.anchoredPosition();
        engine::tweens::LocalMoveX(child, OffscreenX(SideOf(i)), kSlideDuration)
            .SetEase(engine::Ease::OutBack, kOvershoot)
            .SetDelay(delay)
            .OnComplete([group = engine::Ref<engine::GameObject>(&gameObject()),
                         child = engine::Ref<engine::RectTransform>(&rect), home] {
                if (group) group->SetActive(false);
                if (child) child->SetAnchoredPosition(home);
            });
    }
}

}  // namespace game
