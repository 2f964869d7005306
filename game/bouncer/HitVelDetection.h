#pragma once
#include "engine/scene/Component.h"

namespace game {

// Breaks (destroys) its object when something strikes it harder than kBreakSpeed.
class HitVelDetection : public engine::Component {
public:
    static constexpr float kBreakSpeed = 35.0f;  // length of the contact's relative velocity

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
