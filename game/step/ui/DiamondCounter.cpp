/*
 * Writes the diamond count into a text label, first from the stored value on enabling, then from
 * each OnSetDiamond event.
 */
#include "game/step/ui/DiamondCounter.h"

#include <string>

#include "engine/scene/CloneMap.h"
#include "engine/ui/Text.h"
#include "game/step/core/GameManager.h"

namespace game {

void DiamondCounter::Show(int diamond) {
    if (engine::Text* label = text.Get()) label->text = "x " + std::to_string(diamond);
}

void DiamondCounter::OnEnable() {
    SubscribeWhileEnabled<&DiamondCounter::Show>(GameManager::OnSetDiamond);
    // Without this read the label would keep its old text until the next event.
    if (GameManager* gm = gameManager()) Show(gm->diamond());
}

void DiamondCounter::OnCloned(const engine::CloneMap& map) { map.Remap(text); }

}  // namespace game
