#pragma once
#include "engine/core/Object.h"
#include "game/step/core/SceneServices.h"

namespace engine {
class Text;
}

namespace game {

// A second diamond label, for a panel that hides the HUD behind its dim (the mask shop's card):
// "x " and the count, as the HUD shows it. It shows the stored count when it is activated and
// follows GameManager::OnSetDiamond while active, so a purchase shows at once.
class DiamondCounter : public SceneServices {
public:
    engine::Ref<engine::Text> text;  // set in the scene

    void Show(int diamond);

    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game
