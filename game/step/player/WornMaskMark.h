#pragma once
#include "game/step/core/SceneServices.h"

namespace game {

// Marks, in the mask carousel on its object, the icon of the mask the player has chosen (the
// one stored under "MASK", which the player wears from the next continue or start): that
// icon's child named kMarkChildName is active, every other icon's is not. It looks again every
// frame while the shop is open, so a press that buys or selects a mask moves the mark at once;
// with no choice stored no icon is marked. The icons' captions stay as they are.
class WornMaskMark : public SceneServices {
public:
    static constexpr const char* kMarkChildName = "WornMark";

    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    void Refresh();
    int ChosenIndex() const;

    int shown_ = -2;  // the index the marks show; -1: none stored
};

}  // namespace game
