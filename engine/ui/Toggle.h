#pragma once
#include "engine/scene/CloneMap.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on/off switch: a completed touch on it, while interactable, flips it.
class Toggle : public Selectable {
public:
    UIEvent<bool> onValueChanged;  // called with the new state after every change

    bool isOn() const { return isOn_; }
    // Sets the state; a change calls the listeners.
    void SetIsOn(bool on) {
        if (on == isOn_) return;
        isOn_ = on;
        onValueChanged.Invoke(on);
    }
    // Sets the state without calling the listeners (for building and restoring).
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    // Flips the state, then the object's click handlers (which show the new state).
    void OnPointerClick() override {
        SetIsOn(!isOn_);
        NotifyClickHandlers();
    }
    void OnCloned(const CloneMap& map) override { onValueChanged.Remap(map); }

private:
    bool isOn_ = false;
};

}  // namespace engine
