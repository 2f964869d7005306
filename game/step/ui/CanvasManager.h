#pragma once
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/step/core/SceneServices.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class AnimationTransition;

// The HUD and the game-over panel of the step-jumping game, and the actions of the panel's
// buttons and of the mask shop button.
//
// The HUD is filled before the first frame and follows the run controller's point and diamond
// events. When a game over has played, the panel fades in: the continue and free-reward
// buttons are set as the run's state allows before the fade starts (and can be pressed from
// then on), the restart button becomes interactable when the fade completes. Every animated
// button press of the screen arrives at OnClickedButton, which picks the action by the pressed
// object's name.
//
// It also owns the four events of the curtain transition. They are static, so they outlive a
// scene reload: every subscriber removes itself when deactivated or after its first call.
// AnimationTransition is their one caller, through the raise methods below.
class CanvasManager : public SceneServices {
public:
    // The curtain starts covering the screen.
    static inline engine::Event<> OnAnimationTransitionInStart{"OnAnimationTransitionInStart"};
    // 0.2 s of real time after the screen is covered, just before the transition's callback.
    static inline engine::Event<> OnAnimationTransitionInEnd{"OnAnimationTransitionInEnd"};
    // The curtain starts uncovering the screen (every start of the game scene).
    static inline engine::Event<> OnAnimationTransitionOutStart{"OnAnimationTransitionOutStart"};
    // The screen is fully uncovered.
    static inline engine::Event<> OnAnimationTransitionOutEnd{"OnAnimationTransitionOutEnd"};

    // Each raises its own event when it has handlers, and does nothing otherwise.
    void _AnimationTransitionInStart();
    void _AnimationTransitionInEnd();
    void _AnimationTransitionOutStart();
    void _AnimationTransitionOutEnd();

    // Fixed values, not scene settings.
    const int _maxFreeDiamonds = 200;  // diamonds granted by the free-diamonds video, printed on its button
    const int _maxFreeLife = 3;        // lives granted by the free-life video, printed on its button
    // Set in the scene.
    engine::Ref<engine::Text> scoreText;                  // points of the current run
    engine::Ref<engine::Text> bestScoreText;              // best score
    engine::Ref<engine::Text> lastScoreText;              // score of the previous run
    engine::Ref<engine::CanvasGroup> canvasGroupInstruction;  // instruction layer shown before and during play
    engine::Ref<engine::CanvasGroup> canvasGroupGameOver;     // game-over panel; its object is inactive while hidden
    engine::Ref<engine::CanvasGroup> canvasGroupMaskShop;     // mask shop panel
    engine::Ref<engine::Text> lifeText;                   // number of lives
    engine::Ref<engine::Text> diamondText;                // number of diamonds
    engine::Ref<engine::Text> maxFreeDiamondText;         // caption of the free-diamonds button
    engine::Ref<engine::Text> maxfreeLifeText;            // caption of the free-life button
    // The four reward and continue buttons each carry a CanvasGroup on their own object.
    engine::Ref<engine::Button> buttonContinueWithLife;     // spend a life and continue
    engine::Ref<engine::Button> buttonContinueWithDiamond;  // spend diamonds and continue
    engine::Ref<engine::Button> buttonGetFreeLife;          // rewarded video for lives
    engine::Ref<engine::Button> buttonGetFreeDiamonds;      // rewarded video for diamonds
    engine::Ref<engine::Button> buttonRestart;              // reload the game scene
    engine::Ref<engine::Button> buttonCloseMask;            // close the mask shop
    engine::Ref<AnimationTransition> m_animationTransition;  // curtain closed before the reload
    const float timeAlphaAnim = 1.0f;  // seconds: the panel's fade-in and the two alpha tweens; fixed

    static constexpr int kContinuePrice = 100;       // diamonds spent by a continue
    static constexpr float kDisabledAlpha = 0.5f;    // of a button that cannot be pressed
    static constexpr float kMaskShopFade = 1.0f;     // seconds, mask shop fade in and out

    // The alpha of the instruction layer.
    float alphaInstruction() const;
    void SetAlphaInstruction(float alpha);

    // "best: " and the score.
    void SetBestScoreText(int p);
    // The points; the best label follows them once they beat the best loaded at scene start.
    void SetPointText(int point);
    // "x " and the count.
    void SetDiamondText(int diamond);
    // Handler of the run's start: the HUD already shows 0 points, nothing changes.
    void OnGameStart();

    // Enables (alpha 1, interactable) or disables (alpha 0.5, not interactable) a button
    // through the CanvasGroup on its object.
    void ActivateButton(engine::Button& b, bool activate);
    // Sets the four conditional buttons: continue with a life (lives > 0), the two free
    // rewards (a rewarded video is ready), continue with diamonds (diamonds >= 100).
    void ButtonLogic();
    // ButtonLogic, then the restart button becomes interactable. Registers no click handlers:
    // clicks come through OnClickedButton.
    void AddButtonListener();
    // The five panel buttons stop being interactable; their alphas stay.
    void RemoveListener();
    // Shows the game-over panel: buttons set, panel activated at alpha 0 and faded in over
    // timeAlphaAnim; AddButtonListener when the fade completes.
    void OnGameOverEnded();
    // Fades the game-over panel from `fromA` to `toA` over timeAlphaAnim. At the end the alpha
    // is exactly `toA`, the panel is deactivated if `toA` is 0, and AddButtonListener runs.
    void SetCanvasGroupGameOverAlpha(float fromA, float toA);
    // Fades the instruction layer from `fromA` to `toA` over timeAlphaAnim; at the end the
    // alpha is exactly `toA` and the layer is deactivated if `toA` is 0.
    void SetCanvasGroupInstructionAlpha(float fromA, float toA);

    // An animated button press: ignored unless `b` carries an interactable button; otherwise
    // the first of "ContinueWithLife", "ContinueWithDiamond", "ButtonGet3Life",
    // "ButtonGet300Diamonds", "GameOver", "ButtonMask" that b's name contains picks the action.
    void OnClickedButton(engine::GameObject& b);
    // Spend a life, fade the panel out, hand control back to the player.
    void OnClickedContinueWithLife();
    // Spend 100 diamonds, fade the panel out, hand control back to the player.
    void OnClickedContinueWithDiamond();
    // Rewarded video for _maxFreeLife lives; the button is gone for the rest of the scene
    // whatever the outcome.
    void OnClickedGetFreeLife();
    // Rewarded video for _maxFreeDiamonds diamonds; likewise used once per scene.
    void OnClickedGetFreeDiamonds();
    // Stops every tween, slides the button groups out and closes the curtain; once the screen
    // is covered stores the background colour, saves the preferences and reloads the scene.
    void OnClickedRestart();
    // Opens the mask shop (fade in, interactable at once) and binds the close button.
    void OnClickedButtonMask();
    // Closes the mask shop: not interactable at once, fades out, then lets touches through
    // and deactivates it.
    void CloseButtonMask();

    void Start() override;
    void OnEnable() override;

private:
    void OnFreeLifeResult(bool success);
    void OnFreeDiamondsResult(bool success);
    void OnRestartScreenCovered();
    void OnGameOverFadedIn();
    void OnGameOverAlphaDone(float toA);
    void OnInstructionAlphaDone(float toA);
    void OnMaskShopClosed();
    void SetLifeText();
};

}  // namespace game
