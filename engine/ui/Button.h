#pragma once
#include "engine/scene/CloneMap.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A button: a completed touch on it, while interactable, runs its click listeners.
class Button : public Selectable {
public:
    UIEvent<> onClick;

    // Runs the click listeners now, whatever the touches and the interactable state (what a
    // script or the headless runner does to press it).
    void Press() { onClick.Invoke(); }

    // Press, then the object's click handlers (a press animation).
    void OnPointerClick() override {
        Press();
        NotifyClickHandlers();
    }
    void OnCloned(const CloneMap& map) override { onClick.Remap(map); }
};

}  // namespace engine
