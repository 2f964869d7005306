#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/UIInput.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::IsInteractable(gameObject());
}

bool Selectable::IsPressable() const { return IsInteractable() && !UIInput::IsCovered(*this); }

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
