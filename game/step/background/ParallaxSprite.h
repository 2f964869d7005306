#pragma once
#include "engine/core/Object.h"
#include "game/step/core/SceneServices.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A background sprite of the step game. On every jump it drifts the opposite way, by an amount
// and over a time proportional to its own scale (its size is its depth: large sprites move
// further and more slowly). A sprite whose horizontal drift ends out of the camera's view
// switches itself off and has the run controller place a fresh one ahead of the player.
class ParallaxSprite : public SceneServices {
public:
    engine::Ref<engine::SpriteRenderer> rend;  // the sprite's renderer, set in the template

    // The parallax factor: the local scale along x.
    float smoothing() const;
    // Whether the main camera sees any part of the sprite.
    bool IsVisibleByCam() const;

    // Handler of PlayerManager::OnPlayerJump. The sprite dips by jumpHeight and comes back over
    // two legs of |k| x animTime / 2 each, and moves by -k x (distX, distY) over |k| x animTime
    // (|k|: a mirrored sprite takes as long as an upright one). Earlier drifts keep running.
    void OnPlayerJump(float animTime, float distX, float distY, float jumpHeight);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    // End of a horizontal drift: out of view, the sprite is recycled.
    void OnDriftEnded();
};

}  // namespace game
