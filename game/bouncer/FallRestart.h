#pragma once
#include "engine/scene/Component.h"

namespace game {

// Falling out of a level restarts it: once its object drops below `killHeight` the loaded
// scene is loaded again (once; the load replaces this component with the scene).
class FallRestart : public engine::Component {
public:
    float killHeight = -20.0f;  // world y, set in the scene below the level's lowest ground

    void Update() override;

private:
    bool restarting_ = false;
};

}  // namespace game
