#pragma once
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "game/step/core/SceneServices.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Keeps a sprite painted in the main camera's current background colour, quantised to 8 bits
// a channel (truncated: 0.5 paints 127/255), so it follows the cycling backdrop frame by frame.
// The painting routine starts before the first frame and again whenever the object is
// activated after that (deactivation stops it).
class UpdateSpriteColor : public SceneServices {
public:
    engine::Ref<engine::SpriteRenderer> image;  // the sprite to paint, set in the scene

    void Start() override;
    void OnEnable() override;

private:
    engine::Routine Paint();
    void StartPainting();

    engine::RoutineHandle painting_;
    bool started_ = false;  // Start ran: later activations restart the routine themselves
};

}  // namespace game
