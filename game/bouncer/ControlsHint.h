#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

// A level's short note on how to play: shown the first time the level opens after the game
// started, gone at the first input after that (a touch going down, Jump or Vertical pressed, the
// Horizontal axis moved from where it was when the level opened, so a key still held from the
// level before does not count). A level opened again (a fall restarts it, the gate comes back
// round) shows no hint. The levels seen are kept on one object in the persistent scene, so they
// last as long as the engine does.
//
// It shows `keyboardText` unless the front end says that the player plays with on-screen
// controls (UseTouchText), which `touchText` describes.
class ControlsHint : public engine::Component {
public:
    engine::Ref<engine::Text> text;  // set in the scene
    std::string keyboardText;        // set in the scene
    std::string touchText;           // set in the scene

    // The player has on-screen controls (the page on a touch screen): describe those.
    void UseTouchText(bool touch);

    static constexpr const char* kMemoryName = "ControlsHintsSeen";

    void Awake() override;
    void Update() override;

private:
    void ShowText();

    bool touch_ = false;
    float startAxis_ = 0.0f;
};

// The levels whose hint has been shown, on the persistent object ControlsHint::kMemoryName.
class ControlsHintsSeen : public engine::Component {
public:
    std::vector<std::string> levels;
};

}  // namespace game
