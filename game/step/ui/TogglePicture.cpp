/*
 * Swaps an image between two sprites according to the toggle on the same object.
 */
#include "game/step/ui/TogglePicture.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace game {

void TogglePicture::ShowState() {
    const engine::Toggle* toggle = GetComponent<engine::Toggle>();
    engine::Image* target = image.Get();
    if (toggle == nullptr || target == nullptr) return;
    // The choice depends on isOn alone, so calling this again without a change gives the same
    // picture.
    target->sprite = toggle->isOn() ? spriteOn : spriteOff;
}

void TogglePicture::OnCloned(const engine::CloneMap& map) { map.Remap(image); }

}  // namespace game
