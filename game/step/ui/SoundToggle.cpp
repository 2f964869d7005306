/*
 * Keeps a UI toggle and the sound manager's switch in step: Start copies the stored state into the
 * toggle, and while the component is enabled a listener passes each change back.
 */
#include "game/step/ui/SoundToggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/step/core/SoundManager.h"
#include "game/step/ui/ToggleButton.h"
#include "game/step/ui/TogglePicture.h"

namespace game {

void SoundToggle::Start() {
    engine::Toggle* toggle = GetComponent<engine::Toggle>();
    SoundManager* sound = soundManager();
    if (toggle == nullptr || sound == nullptr) return;
    // Set without notifying, so that showing the stored choice does not write it back through
    // OnValueChanged. The two looks are refreshed by hand below for the same reason.
    toggle->SetIsOnWithoutNotify(sound->IsSoundOff());
    if (ToggleButton* look = GetComponent<ToggleButton>()) look->ShowState();
    if (TogglePicture* picture = GetComponent<TogglePicture>()) picture->ShowState();
}

void SoundToggle::OnEnable() {
    if (engine::Toggle* toggle = GetComponent<engine::Toggle>()) toggle->onValueChanged.AddListener(this, &SoundToggle::OnValueChanged);
}

void SoundToggle::OnDisable() {
    // Pairs with OnEnable, so enabling again does not leave two registrations.
    if (engine::Toggle* toggle = GetComponent<engine::Toggle>())
        toggle->onValueChanged.RemoveListener(this, &SoundToggle::OnValueChanged);
}

void SoundToggle::OnValueChanged(bool soundOff) {
    if (SoundManager* sound = soundManager()) sound->SetSoundOff(soundOff);
}

}  // namespace game
