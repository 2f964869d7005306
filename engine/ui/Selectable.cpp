#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::IsInteractable(gameObject());
}

// Asks the same hit test a touch gets. The topmost target is this object, one of its children
// (a label, an icon) or something drawn above it; nothing at all means the centre is outside
// every target (a rectangle scaled to nothing), which covers nothing either.
bool Selectable::IsPressable() const {
    if (!IsInteractable()) return false;
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return true;
    const GameObject* top = UIInput::ObjectAt(rect->ScreenRect().center());
    if (!top) return true;
    for (const Transform* t = &top->transform(); t; t = t->parent())
        if (&t->gameObject() == &gameObject()) return true;
    return false;
}

// By index, re-reading the list at each step: a handler may add components to the object. A
// handler may also deactivate the object; the ones after it then hear nothing.
void Selectable::NotifyClickHandlers() {
    const GameObject& object = gameObject();
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        if (!object.activeInHierarchy()) return;
        if (auto* h = dynamic_cast<PointerClickHandler*>(object.components()[i].get()); h && h->enabled()) h->OnPointerClick();
    }
}

}  // namespace engine
