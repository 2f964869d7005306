#pragma once
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerClickHandler.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace game {

// Shows an on/off toggle's state by colour. It sits next to the engine::Toggle on the same
// object: a tap first goes to the toggle (which flips and tells its listeners, or refuses the
// tap when it is not interactable), then here, where the image takes `pressedColor` if the
// toggle is now on and `normalColor` if it is off. The image shows the state from the start.
class ToggleButton : public engine::PointerClickHandler {
public:
    // The toggle's colour set and image, set in the scene.
    engine::Color normalColor = engine::Color::White();   // shown while off
    engine::Color pressedColor = engine::Color::White();  // shown while on
    engine::Ref<engine::Image> image;

    void OnPointerClick() override;
    // Gives the image the colour of the toggle's current state.
    void ShowState();

    void Start() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game
