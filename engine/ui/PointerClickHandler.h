#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Hears every completed touch on the Selectable of its own object, whether or not that
// Selectable is interactable: a press animation plays on a disabled button too. It is called
// after the Selectable's own click (which only an interactable Selectable gets), and also when
// a script presses the Selectable.
class PointerClickHandler : public Component {
public:
    virtual void OnPointerClick() = 0;
};

}  // namespace engine
