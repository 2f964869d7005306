#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const {
    return transform().GetLocalPosition().xy();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Transform& t = transform();
    t.SetLocalPosition({position.x, position.y, t.GetLocalPosition().z});
}

Rect RectTransform::ScreenRect() const {
    const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (GetComponent<Canvas>()) return {0.0f, 0.0f, screen.x, screen.y};

    // Centre and size in canvas units: each parent below the canvas scales and then offsets.
    const Transform& self = transform();
    Vec2 centre = self.GetLocalPosition().xy();
    Vec2 scale = self.GetLocalScale().xy();
    float pixelsPerUnit = 1.0f;
    for (const Transform* t = self.parent(); t; t = t->parent()) {
        if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>()) {
            if (canvas->scaleFactor > 0.0f) pixelsPerUnit = canvas->scaleFactor;
            break;
        }
        const Vec2 s = t->GetLocalScale().xy();
        centre = Vec2{centre.x * s.x, centre.y * s.y} + t->GetLocalPosition().xy();
        scale = {scale.x * s.x, scale.y * s.y};
    }
    const Vec2 size{std::fabs(sizeDelta.x * scale.x) * pixelsPerUnit,
                    std::fabs(sizeDelta.y * scale.y) * pixelsPerUnit};
    const Vec2 anchor = screen * 0.5f + centre * pixelsPerUnit;
    return {anchor.x - pivot.x * size.x, anchor.y - pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
