#pragma once

namespace engine {
class Scene;
}

namespace content {

// The canvas of the "Game" scene: the HUD, the instruction layer, the game-over panel with its
// three sliding button groups, the mask shop and the curtain, wired to the CanvasManager.
// Laid out for the screen size at build time.
void BuildCanvas(engine::Scene& scene);

// Names of the canvas's buttons; each holds the substring its action is dispatched on.
namespace buttons {
inline constexpr const char* kContinueWithLife = "ButtonContinueWithLife";
inline constexpr const char* kContinueWithDiamond = "ButtonContinueWithDiamond";
inline constexpr const char* kGetFreeLife = "ButtonGet3Life";
inline constexpr const char* kGetFreeDiamonds = "ButtonGet300Diamonds";
inline constexpr const char* kRestart = "ButtonRestartGameOver";
inline constexpr const char* kOpenMaskShop = "ButtonMask";
inline constexpr const char* kCloseMaskShop = "ButtonCloseShop";  // bound by the shop itself
inline constexpr const char* kSoundToggle = "ToggleSound";        // a toggle, bound to the sound manager
}  // namespace buttons

}  // namespace content
