#include "engine/ui/UIInput.h"

#include <algorithm>
#include <climits>

#include "engine/detail/EngineState.h"
#include "engine/input/Input.h"
#include "engine/scene/FirstComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

struct Hit {
    GameObject* object = nullptr;
    int sortingOrder = INT_MIN;
};

// The first live component of each kind on an object, as GetComponent would find them.
struct Parts {
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const RectTransform* rect = nullptr;
    const Graphic* graphic = nullptr;
    Selectable* selectable = nullptr;
};

Parts PartsOf(const GameObject& object) {
    const FirstComponents<Canvas, CanvasGroup, RectTransform, Graphic, Selectable> first(object);
    return {first.get<Canvas>(), first.get<CanvasGroup>(), first.get<RectTransform>(), first.get<Graphic>(),
            first.get<Selectable>()};
}

bool IsTouchTarget(const Parts& p) {
    if (!p.rect) return false;
    if (p.graphic && p.graphic->enabled() && p.graphic->raycastTarget) return true;
    return p.selectable && p.selectable->enabled();
}

// Depth-first in drawing order, so a later hit of the same canvas order lies on top.
void Visit(GameObject& object, const Canvas* canvas, Vec2 pixel, Hit& best) {
    if (!object.activeInHierarchy()) return;
    const Parts p = PartsOf(object);
    if (p.canvas) {
        if (!p.canvas->enabled()) return;  // a disabled canvas hides its whole UI
        canvas = p.canvas;
    }
    if (p.group && p.group->enabled() && !p.group->blocksRaycasts) return;
    if (canvas && canvas->sortingOrder >= best.sortingOrder && IsTouchTarget(p) && p.rect->ScreenRect().Contains(pixel))
        best = {&object, canvas->sortingOrder};
    for (Transform* child : object.transform().children()) Visit(child->gameObject(), canvas, pixel, best);
}

// A group above the canvas that lets touches through hides the whole canvas from them.
bool TouchesReachThroughAncestors(const GameObject& canvasObject) {
    for (const Transform* t = canvasObject.transform().parent(); t; t = t->parent())
        if (const CanvasGroup* g = PartsOf(t->gameObject()).group; g && g->enabled() && !g->blocksRaycasts)
            return false;
    return true;
}

// The walk of Visit, written down (detail::UiHits).
void Record(GameObject& object, const Canvas* canvas, std::vector<detail::UiHitObject>& out) {
    if (!object.activeInHierarchy()) return;
    const Parts p = PartsOf(object);
    if (p.canvas) {
        if (!p.canvas->enabled()) return;
        canvas = p.canvas;
    }
    if (p.group && p.group->enabled() && !p.group->blocksRaycasts) return;
    const std::size_t at = out.size();
    out.push_back({.object = &object});
    if (canvas && IsTouchTarget(p)) {
        out[at].target = true;
        out[at].order = canvas->sortingOrder;
        out[at].rect = p.rect->ScreenRect();
    }
    for (Transform* child : object.transform().children()) Record(child->gameObject(), canvas, out);
    out[at].end = static_cast<int>(out.size());
}

const detail::UiHits& FrameHits() {
    detail::UiHits& hits = detail::State().uiHits;
    if (hits.frame == Time::frameCount() && hits.screenWidth == Screen::width() && hits.screenHeight == Screen::height())
        return hits;
    hits.frame = Time::frameCount();
    hits.screenWidth = Screen::width();
    hits.screenHeight = Screen::height();
    hits.objects.clear();
    for (Canvas* canvas : Canvas::enabledCanvases()) {
        GameObject& object = canvas->gameObject();
        if (TouchesReachThroughAncestors(object)) Record(object, nullptr, hits.objects);
    }
    return hits;
}

}  // namespace

// The topmost target at the centre is the last one walked among those of the highest canvas
// order that contain it (as ObjectAt finds it); the selectable is covered when that one lies
// outside its own subtree. Not walked at all (a group above lets touches through), it is
// covered by any target there.
bool UIInput::IsCovered(const Selectable& selectable) {
    const RectTransform* rect = selectable.gameObject().GetComponent<RectTransform>();
    if (!rect) return false;
    const Vec2 centre = rect->ScreenRect().center();
    const std::vector<detail::UiHitObject>& objects = FrameHits().objects;
    int self = -1;
    for (std::size_t i = 0; i < objects.size() && self < 0; ++i)
        if (objects[i].object == &selectable.gameObject()) self = static_cast<int>(i);
    const int selfEnd = self < 0 ? -1 : objects[static_cast<std::size_t>(self)].end;
    bool found = false;
    int bestOrder = INT_MIN;
    bool bestInside = false;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        const detail::UiHitObject& o = objects[static_cast<std::size_t>(i)];
        if (!o.target || o.order < bestOrder || !o.rect.Contains(centre)) continue;
        found = true;
        bestOrder = o.order;
        bestInside = self >= 0 && i >= self && i < selfEnd;
    }
    return found && !bestInside;
}

// Only the enabled canvases are walked, not the whole scene (the staircase and the spike
// wall hold hundreds of objects that can never be touched). Between canvases of the same
// sorting order the one enabled last is on top.
GameObject* UIInput::ObjectAt(Vec2 pixel) {
    Hit best;
    for (Canvas* canvas : Canvas::enabledCanvases()) {
        GameObject& object = canvas->gameObject();
        if (TouchesReachThroughAncestors(object)) Visit(object, nullptr, pixel, best);
    }
    return best.object;
}

Selectable* UIInput::SelectableAt(Vec2 pixel) {
    GameObject* hit = ObjectAt(pixel);
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        const Parts p = PartsOf(t->gameObject());
        if (p.selectable && p.selectable->enabled()) return p.selectable;
        if (p.canvas) break;
    }
    return nullptr;
}

// The Selectable's own click (which ends with its click handlers) while it is interactable;
// otherwise only the handlers.
void UIInput::Click(Selectable& pressed) {
    if (pressed.IsInteractable())
        pressed.OnPointerClick();
    else
        pressed.NotifyClickHandlers();
}

void UIInput::Update() {
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId == Input::kKeyTapFinger) continue;  // a key's tap is the game's only
        auto it = std::find_if(pressed_.begin(), pressed_.end(),
                               [&](const Press& p) { return p.fingerId == touch.fingerId; });
        switch (touch.phase) {
            case TouchPhase::Began:
                if (it != pressed_.end()) pressed_.erase(it);  // its end was never seen
                if (Selectable* s = SelectableAt(touch.position)) pressed_.push_back({touch.fingerId, s});
                break;
            case TouchPhase::Ended:
                if (it == pressed_.end()) break;
                {
                    Selectable* pressedOn = it->target.Get();
                    pressed_.erase(it);
                    if (pressedOn && pressedOn == SelectableAt(touch.position) && pressedOn->isActiveAndEnabled())
                        Click(*pressedOn);
                }
                break;
            case TouchPhase::Canceled:
                if (it != pressed_.end()) pressed_.erase(it);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                break;
        }
    }
}

}  // namespace engine
