#pragma once
#include "engine/scene/Component.h"

namespace engine {

// A UI element that reacts to touches (Button, Toggle). It needs a RectTransform on its
// object; the object counts as a touch target by itself, and so do the graphics below it.
class Selectable : public Component {
public:
    bool interactable = true;  // false: touches do nothing (scripts may still act on it)

    // Its own flag and every CanvasGroup above it allow interaction.
    bool IsInteractable() const;
    // What a completed touch does; UIInput calls it only when interactable and active.
    virtual void OnPointerClick() = 0;
};

}  // namespace engine
