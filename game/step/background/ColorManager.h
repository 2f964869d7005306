#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "game/step/core/SceneServices.h"

namespace game {

// The step-jumping game's backdrop. The scene opens on the colour stored under
// "BACKGROUND_COLOR" (colors[0] when none is stored). From the run's start the main camera's
// background blends to a random palette colour every timeChangeColor seconds plus a 3 s blend,
// and each colour reached is stored, so the next launch or restart opens on it. A game over
// lets the change in progress finish and starts no other.
class ColorManager : public SceneServices {
public:
    static constexpr const char* kColorKey = "BACKGROUND_COLOR";
    static constexpr float kBlendDuration = 3.0f;  // seconds, linear

    std::vector<engine::Color> colors;  // the palette, set in the scene; at least one; [0] when nothing is stored
    float timeChangeColor = 10.0f;      // seconds the colour holds before each blend begins
    bool isGameOver = false;            // from a game over to the next start; ends the chain of changes

    void Awake() override;
    void OnEnable() override;
    void OnApplicationQuit() override;

    // Handler of GameManager::OnGameStart: starts the chain of changes.
    void OnGameStart();
    // Handler of GameManager::OnGameOverStarted: the running change is the last one.
    void OnGameOverStarted();
    // Starts one change: hold timeChangeColor seconds, then blend to a random palette colour
    // (possibly the current one), store it and, unless a game over came, start the next.
    void ChangeColor();

private:
    // Sets the camera to the stored colour, or colors[0] when nothing is stored.
    void ShowStoredColor();
    void OnColorReached();

    bool readInAwake_ = false;  // Awake has just shown the stored colour; the first OnEnable need not
};

}  // namespace game
