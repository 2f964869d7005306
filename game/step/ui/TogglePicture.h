#pragma once
#include "engine/core/Object.h"
#include "engine/ui/PointerClickHandler.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace game {

// Shows an on/off toggle's state by picture, next to the engine::Toggle on the same object:
// `image` shows `spriteOn` while the toggle is on and `spriteOff` while it is off (the sound
// switch shows a crossed-out speaker while the sound is off). Like ToggleButton it hears a tap
// after the toggle has handled it, shows the state from the start, and ShowState() shows it
// after a change made without the toggle's listeners.
class TogglePicture : public engine::PointerClickHandler {
public:
    engine::Ref<engine::Image> image;           // set in the scene
    const engine::Sprite* spriteOn = nullptr;   // set in the scene
    const engine::Sprite* spriteOff = nullptr;  // set in the scene

    void OnPointerClick() override { ShowState(); }
    // Gives the image the picture of the toggle's current state.
    void ShowState();

    void Start() override { ShowState(); }
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game
