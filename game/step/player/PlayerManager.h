#pragma once
#include <vector>

#include "engine/core/InlineFunction.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/math/Vec3.h"
#include "engine/routines/Routine.h"
#include "game/step/core/SceneServices.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

// The player of the step-jumping game. A tap makes it jump right and up to the next step
// position (left half of the screen) or to the one after it (right half); the landing check
// at the end of every jump scores the platform landed on or, over a gap, launches the game
// over. A game over can be continued, which puts the player back on the lowest standing step.
// The player also wears the mask chosen in the carousel, stored under "MASK".
//
// Its frame routines are the game-over sequence and the camera shake that it starts; nothing
// else, so stopping them all stops exactly those two.
class PlayerManager : public SceneServices {
public:
    using PlayerJumpStart = engine::Delegate<void()>;
    using PlayerJump = engine::Delegate<void(float animTime, float distX, float distY, float jumpHeight)>;
    using PlayerJumpEnd = engine::Delegate<void()>;
    // What a jump move runs once it has finished; may be empty.
    using MoveCallback = engine::InlineFunction<void()>;

    // A jump was accepted: raised after the camera's move has started, before OnPlayerJump.
    static inline engine::Event<> OnPlayerJumpStarted{"OnPlayerJumpStarted"};
    // The accepted jump: its duration, its distances (final point minus the start) and the
    // height by which its arc overshoots the landing.
    static inline engine::Event<float, float, float, float> OnPlayerJump{"OnPlayerJump"};
    // Both moves of a jump have finished; raised before the landing is tested, so for a miss too.
    static inline engine::Event<> OnPlayerJumpEnded{"OnPlayerJumpEnded"};

    bool canJump = false;                                // false until the first frame; never cleared
    bool isGameOver = false;                             // from a launched game over until Continue
    engine::Ref<engine::SpriteRenderer> mask;            // on a child object, active only while worn
    std::vector<const engine::Sprite*> listMask;         // masks worn alive, by mask index
    std::vector<const engine::Sprite*> deadList;         // the same masks worn dead, same indices
    const engine::Sprite* deadSprite = nullptr;          // the body after a fall
    const engine::Sprite* aliveSprite = nullptr;         // the body while alive
    engine::Ref<engine::SpriteRenderer> playerRenderer;  // shows aliveSprite or deadSprite
    float animTime = 0.12f;                              // seconds, duration of one jump
    bool isDoingMoveX = false;                           // the horizontal move of a jump runs
    bool isDoingMoveY = false;                           // a leg of the vertical move runs
    float rayCastDistance = 2.0f;                        // world units, the ray down to the platform
    float jumpHeight = 0.2f;                             // world units the arc rises above the landing

    // Preferences key of the chosen mask's index in listMask; absent: no mask.
    static constexpr const char* kMaskKey = "MASK";
    // Where a continue puts the player: this far above the restart platform's diamond spot.
    static constexpr float kStandHeight = 1.2f;  // world units

    // Handlers of InputTouch's side events: a small and a big jump.
    void OnTouchLeft();
    void OnTouchRight();

    // Starts a small or a big jump, unless one is in flight, the first frame has not come yet
    // or a game over was launched. Plays the jump sound, drops the platform being left, moves
    // the camera, raises the jump events and starts both moves; the last to finish runs the
    // landing check.
    void DoMove(bool isSmall);
    // The jump's landing point from the current position: smallSpace (read from the
    // GameManager now) or twice that to the right; 2 or 4 up; z 0.
    float GetFinalPosX(bool isSmall) const;
    float GetFinalPosY(bool isSmall) const;
    engine::Vec3 GetFinalVector(bool isSmall) const;
    // The vertical move: up to the landing height plus jumpHeight in animTime / 2 (default
    // ease), then straight down onto it in animTime / 2; then `callback`.
    void DoMoveY(bool isSmall, MoveCallback callback);
    // The horizontal move: to the landing x in animTime (default ease); then `callback`.
    void DoMoveX(bool isSmall, MoveCallback callback);
    // The landing check: raises OnPlayerJumpEnded, then scores the platform under the player
    // (1 point for a small jump, 2 for a big one) or, with none, shows the dead look and
    // launches the game over.
    void CheckIfOnPlatform(bool isSmall);

    // Starts the game-over sequence unless one was launched already; stops what the player's
    // routines were doing first.
    void LaunchGameOver();
    // Revives the player after a game over: standing kStandHeight above the diamond spot of the
    // leftmost active platform, alive look, game music, the hazard back at the screen's edge.
    void Continue();

    // Handler of CanvasManager::OnAnimationTransitionOutStart: spins a worn mask onto the
    // face (scale 30 down to its size, one full turn, 1 s), then stops listening.
    void OnAnimationTransitionOutStart();

    // Records `s` (null: no mask) as the chosen mask, by name among listMask; saves the store.
    void SetMask(const engine::Sprite* s);
    // Shows the stored mask, dead or alive variant, or hides the mask when none is stored.
    void ChangePlayerMask(bool showDeadMask);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    // The game over: GameOverStart and the jingle; one frame later the camera shake; one second
    // later GameOverEnd; then the player drops by the view's height over one second.
    engine::Routine CoroutLaunchGameOver();
    // The completion action of both moves: the landing check once neither move runs.
    void OnMoveFinished(bool isSmall);
    void ShowBody(const engine::Sprite* sprite);

    // The moves' callbacks, kept here while their tweens run (a tween's callback has no room
    // for another callback).
    MoveCallback moveXDone_;
    MoveCallback moveYDone_;
};

}  // namespace game
