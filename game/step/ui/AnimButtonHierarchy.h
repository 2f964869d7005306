#pragma once
#include "engine/scene/Component.h"
#include "game/step/ui/ChildSlide.h"

namespace game {

// Entrance and exit of a group of buttons: each direct child slides in from beyond one screen
// edge, the first from the right, the next from the left, and so on. All children share the
// delay and the duration, so they move together. The children are UI elements anchored at the
// group's centre, so their anchored x and local x are the same number.
class AnimButtonHierarchy : public engine::Component {
public:
    float delay = 0.0f;  // seconds of game time before the children start sliding

    static constexpr float kSlideDuration = child_slide::kDuration;  // seconds
    static constexpr float kOvershoot = child_slide::kOvershoot;     // of the back ease-out

    // Slides every child in from 2 x side x screen width to where it stands now.
    void DoAnimIn();
    // Slides every child out to 2 x side x screen width. As each arrives, the group's object
    // is deactivated and that child is put back where it stood, ready for the next entrance.
    void DoAnimOut();

    // Every activation plays the entrance.
    void OnEnable() override;
};

}  // namespace game
