#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"
#include "game/step/core/SceneServices.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// One mask of the mask shop's carousel. It shows whether its mask is unlocked (full alpha,
// "SELECT", no padlock) or locked (half alpha, "UNLOCK " and the price, the padlock), and its
// button buys a locked mask for `price` diamonds and selects the mask as the player's choice.
// The unlock state lives in the preferences store under `id`, the name of the icon's object:
// 1 = unlocked. A free mask (price 0) is stored as unlocked the first time it is looked at.
//
// A press that cannot be paid for shakes the icon for kShakeSeconds and changes nothing. The
// icon's running motions (a slide, an earlier shake) are completed first, so it shakes around
// its slot and comes to rest there.
class MaskIcon : public SceneServices {
public:
    std::vector<engine::Ref<engine::Text>> texts;    // dimmed while locked; set in the scene
    std::vector<engine::Ref<engine::Image>> images;  // dimmed while locked; set in the scene
    engine::Ref<engine::Button> button;              // found at creation: first on the object or below
    engine::Ref<engine::Text> buttonText;            // found at creation: first on the button or below
    engine::Ref<engine::GameObject> lockImage;       // the padlock, active while locked; set in the scene
    std::string id;                                  // preference key; the object's name once first used
    int price = 0;                                   // diamonds; 0 = free
    // Canvas units that one unit of the refusal shake's strength moves the icon. The strength
    // is given for a canvas about as wide as a phone is in points (360); a scene laid out on a
    // wider canvas sets its ratio (3 for 1080), so that the shake moves as far on screen.
    float shakeUnit = 1.0f;

    static constexpr const char* kMaskChildName = "Mask";  // the child whose image shows the mask
    static constexpr float kLockedAlpha = 0.5f;
    static constexpr float kShakeSeconds = 1.0f;
    static constexpr float kShakeStrength = 10.0f;  // in shakeUnit canvas units
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90.0f;

    // Reads (and for a free mask first stores) the unlock state.
    bool IsUnlock();
    float alpha() { return IsUnlock() ? 1.0f : kLockedAlpha; }
    // "SELECT" when unlocked, "UNLOCK " and the price when locked.
    std::string text();

    // Refreshes the look and makes sure the click handler is on the button, once.
    void Logic();
    // Records the mask shown by the "Mask" child's image as the player's choice (no child, or no
    // image on it: no mask).
    void ChangePlayerMask();
    // The sprite of the "Mask" child's image, or null.
    const engine::Sprite* MaskSprite() const;
    // Ends a running refusal shake at once, the icon back where the shake started.
    void CompleteShake();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void OnClicked();
    void Shake();

    engine::ListenerId clickListener_;
    engine::Tween shake_;
};

}  // namespace game
