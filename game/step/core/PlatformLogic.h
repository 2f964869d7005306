#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vec2.h"
#include "game/step/core/SceneServices.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

class DiamondLogic;

// One step of the staircase, pooled by the GameManager. It shows whether it is untouched,
// landed on or left behind, carries an optional diamond and the two score markers, and falls
// away on DoMove. At the end of its fall it deactivates itself (back to the pool) and asks
// the GameManager for the next step.
//
// The markers and the diamond are children of the platform; they are held as references so
// that a platform torn down after its children (scene unload) finds them empty.
class PlatformLogic : public SceneServices {
public:
    engine::Ref<DiamondLogic> diamond;           // the diamond child; hidden until placed
    engine::Ref<engine::GameObject> lastScore;   // last-score marker child
    engine::Ref<engine::GameObject> bestScore;   // best-score marker child
    const engine::Sprite* idleImage = nullptr;   // nobody has landed on it yet
    const engine::Sprite* hitImage = nullptr;    // the player stands on it
    const engine::Sprite* afterImage = nullptr;  // left behind, falling away
    engine::Collider2D* col = nullptr;           // its own collider, found in Awake

    // Places the platform at (x, y, 0) in world space.
    void SetPosition(engine::Vec2 position);
    // Shows the diamond.
    void ActivateDiamond();
    // Shows hitImage: the player has landed here.
    void Hit();
    // Shows afterImage: the player has left.
    void AfterHit();
    // Drops the platform by the screen's height (2 x the main camera's orthographic size) in
    // 2 s; then it deactivates and the GameManager places the next step. Not guarded: a
    // second call starts a second fall, and the first to end kills the other.
    void DoMove();
    // True from DoMove until the platform goes back to the pool: it no longer stands.
    bool IsFalling() const { return falling_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Show(const engine::Sprite* sprite);
    void HideChildren();
    void OnFallEnded();

    engine::SpriteRenderer* renderer_ = nullptr;  // the look; found in Awake
    bool falling_ = false;
};

}  // namespace game
