#pragma once
#include "game/step/core/SceneServices.h"

namespace game {

// Binds the on/off toggle on its object to the sound manager's switch: the toggle on means the
// sound is off. Before the first frame the toggle (and its ToggleButton look, if any) shows
// the stored choice (its ToggleButton colour and TogglePicture picture, when there); every change of the toggle goes to SoundManager::SetSoundOff.
class SoundToggle : public SceneServices {
public:
    void OnValueChanged(bool soundOff);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
