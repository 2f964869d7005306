/*
 * Colours an image by the state of the toggle on the same object, at the start, on each tap and
 * whenever ShowState is called.
 */
#include "game/step/ui/ToggleButton.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace game {

void ToggleButton::OnPointerClick() { ShowState(); }

void ToggleButton::ShowState() {
    const engine::Toggle* toggle = GetComponent<engine::Toggle>();
    engine::Image* target = image.Get();
    if (toggle == nullptr || target == nullptr) return;
    // Reads the toggle instead of flipping a state of its own, so a refused tap leaves the colour
    // unchanged.
    target->color = toggle->isOn() ? pressedColor : normalColor;
}

void ToggleButton::Start() { ShowState(); }

void ToggleButton::OnCloned(const engine::CloneMap& map) { map.Remap(image); }

}  // namespace game
