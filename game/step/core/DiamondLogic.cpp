#include "game/step/core/DiamondLogic.h"

#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "game/step/core/GameManager.h"
#include "game/step/core/SaturatingCount.h"
#include "game/step/player/PlayerManager.h"

namespace game {

void DiamondLogic::Update() {
    if (p == nullptr) {
        PlayerManager* player = playerManager();
        if (player == nullptr) return;  // no one to collect it yet
        p = &player->transform();
    }
    const float distance = engine::Vec2::Distance(p->GetPosition().xy(), transform().GetPosition().xy());
    if (distance >= kPickupDistance) return;
    // Without a GameManager nothing is counted, but the diamond is still taken.
    if (GameManager* manager = gameManager()) manager->SetDiamond(AddSaturating(manager->diamond(), 1));
    gameObject().SetActive(false);
}

}  // namespace game
