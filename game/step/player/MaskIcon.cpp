/*
 * Keeps a shop icon's look and its button in step with the unlock state in the preferences store.
 * Logic redraws everything from that state and runs at creation, at each enabling and after a
 * purchase. A press either ends in a refusal shake or goes on to hand the mask's sprite to the
 * player manager, which stores the choice.
 */
#include "game/step/player/MaskIcon.h"

#include "engine/prefs/Preferences.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/step/core/GameManager.h"
#include "game/step/player/PlayerManager.h"

namespace game {

void MaskIcon::Awake() {
    button = gameObject().GetComponentInChildren<engine::Button>(true);
    if (engine::Button* b = button.Get()) buttonText = b->gameObject().GetComponentInChildren<engine::Text>(true);
    Logic();
}

void MaskIcon::OnEnable() { Logic(); }

void MaskIcon::OnDisable() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveAllListeners();
    // Clearing the id as well lets Logic bind the button again at the next enabling; a leftover id
    // would make it skip that.
    clickListener_ = {};
}

void MaskIcon::OnCloned(const engine::CloneMap& map) {
    // Points the copied references at the clone's own objects, so that a cloned icon does not dim
    // or relabel the one it was cloned from.
    for (auto& t : texts) map.Remap(t);
    for (auto& i : images) map.Remap(i);
    map.Remap(button);
    map.Remap(buttonText);
    map.Remap(lockImage);
}

bool MaskIcon::IsUnlock() {
    // Awake reaches this through Logic, so an id left empty in the scene is filled in before its
    // first use as a key.
    if (id.empty()) id = gameObject().name();
    auto& prefs = engine::Preferences::Current();
    if (price == 0) {
        prefs.SetInt(id, 1);
        prefs.Save();
    }
    return prefs.GetInt(id, 0) == 1;
}

std::string MaskIcon::text() { return IsUnlock() ? "SELECT" : "UNLOCK " + std::to_string(price); }

void MaskIcon::Logic() {
    const bool unlocked = IsUnlock();
    const float a = unlocked ? 1.0f : kLockedAlpha;
    for (auto& t : texts)
        if (engine::Text* label = t.Get()) label->color.a = a;
    for (auto& i : images)
        if (engine::Image* image = i.Get()) image->color.a = a;
    if (engine::Text* label = buttonText.Get()) label->text = text();
    if (engine::GameObject* padlock = lockImage.Get()) padlock->SetActive(!unlocked);
    engine::Button* b = button.Get();
    // Logic runs many times while enabled; the stored id keeps it from adding a second handler,
    // which would handle one press twice.
    if (b != nullptr && !clickListener_) clickListener_ = b->onClick.AddListener(this, &MaskIcon::OnClicked);
}

void MaskIcon::OnClicked() {
    if (!IsUnlock()) {
        GameManager& gm = *gameManager();
        const int count = gm.diamond();
        // Having exactly the price is enough: 100 diamonds buy a mask costing 100 and leave 0.
        if (count < price) {
            Shake();
            return;
        }
        gm.SetDiamond(count - price);
        auto& prefs = engine::Preferences::Current();
        prefs.SetInt(id, 1);
        prefs.Save();
        Logic();
    }
    // Reached by masks already unlocked and by one just bought, so buying also selects.
    ChangePlayerMask();
}

// A slide still running on the icon is completed too: a shake started mid-slide would
// otherwise hold the icon where the slide was and leave it off its slot. (The icon's button
// sits on a child object, so its press animation is not touched.)
void MaskIcon::Shake() {
    CompleteShake();
    engine::TweenService::Current().Kill(&transform(), true);
    // With shakeUnit 3 the strength is 10 x 3 = 30 canvas units on x and y; z stays still.
    const float strength = kShakeStrength * shakeUnit;
    shake_ = engine::tweens::ShakePosition(transform(), kShakeSeconds, {strength, strength, 0.0f},
                                           kShakeVibrato, kShakeRandomness);
}

void MaskIcon::CompleteShake() { shake_.Kill(true); }

const engine::Sprite* MaskIcon::MaskSprite() const {
    for (engine::Transform* child : transform().children()) {
        // Looks at direct children only, and the first one with the name decides.
        if (child->gameObject().name() != kMaskChildName) continue;
        const engine::Image* image = child->gameObject().GetComponent<engine::Image>();
        return image ? image->sprite : nullptr;  // a "Mask" child without an image shows no mask
    }
    return nullptr;
}

void MaskIcon::ChangePlayerMask() {
    if (PlayerManager* player = playerManager()) player->SetMask(MaskSprite());
}

}  // namespace game
