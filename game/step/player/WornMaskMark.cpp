/*
 * Polls the stored mask index and, when it differs from the one last shown, goes through the
 * carousel's icons and switches their marker children. The index leads to a sprite in the player's
 * list, whose name is then compared with each icon's sprite. Activation refreshes without
 * comparing.
 */
#include "game/step/player/WornMaskMark.h"

#include "engine/prefs/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/step/player/MaskIcon.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/player/SelectMaskLogic.h"

namespace game {
namespace {

// Searches direct children only and returns the first match; an icon without one is skipped by
// Refresh.
engine::GameObject* MarkOf(engine::Transform& icon) {
    for (engine::Transform* child : icon.children())
        if (child->gameObject().name() == WornMaskMark::kMarkChildName) return &child->gameObject();
    return nullptr;
}

}  // namespace

int WornMaskMark::ChosenIndex() const { return engine::Preferences::Current().GetInt(PlayerManager::kMaskKey, -1); }

void WornMaskMark::Update() {
    if (ChosenIndex() != shown_) Refresh();
}

// The chosen mask is matched by sprite name, as PlayerManager::SetMask records it.
void WornMaskMark::Refresh() {
    shown_ = ChosenIndex();
    const engine::Sprite* chosen = nullptr;
    // Without a player, or with an index outside its list, chosen stays null and every mark found
    // below is switched off.
    if (const PlayerManager* player = playerManager();
        player && shown_ >= 0 && static_cast<std::size_t>(shown_) < player->listMask.size())
        chosen = player->listMask[static_cast<std::size_t>(shown_)];
    const SelectMaskLogic* carousel = GetComponent<SelectMaskLogic>();
    if (!carousel) return;
    for (const engine::Ref<engine::RectTransform>& rect : carousel->listMask) {
        engine::RectTransform* icon = rect.Get();
        if (!icon) continue;
        engine::GameObject* mark = MarkOf(icon->transform());
        if (!mark) continue;
        const MaskIcon* mask = icon->gameObject().GetComponent<MaskIcon>();
        const engine::Sprite* shows = mask ? mask->MaskSprite() : nullptr;
        mark->SetActive(chosen && shows && shows->name == chosen->name);
    }
}

}  // namespace game
