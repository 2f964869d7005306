#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

// Asks the player to rate the game after enough game overs. Every start of a game over counts
// (also after a continue) under "NUMOFLEVELPLAYED"; once the count has reached the threshold the
// popup fades in at each game-over start until the player answers: Yes opens the store page and
// Never stop the asking for good (-1, never changed again), Later starts counting from 0.
//
// The answers are bound once the fade-in has completed and unbound when the fade-out has, so a
// press during the fade-in does nothing and one during the fade-out answers again; an answer
// never overwrites a stored -1. A Yes whose link cannot be opened counts as Later.
class RateUsManager : public engine::Component {
public:
    static constexpr const char* kCountKey = "NUMOFLEVELPLAYED";
    static constexpr int kNeverAgain = -1;
    static constexpr float kFadeSeconds = 1.0f;

    int NumberOfLevelPlayedToShowRateUs = 30;  // game-over starts counted before the popup shows
    // Store pages; the Android page is the one opened on Yes. Only http and https links open.
    std::string iOSURL = "https://apps.apple.com/app/stepfall/id6450000001";
    std::string ANDROIDURL = "https://play.google.com/store/apps/details?id=com.stepfall.game";
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnLater;
    engine::Ref<engine::Button> btnNever;
    engine::Ref<engine::CanvasGroup> popupCanvasGroup;  // the popup; its object is inactive while hidden

    // Handler of GameManager::OnGameOverStarted: counts, or prompts once the count is due.
    void CheckIfPromptRateDialogue();
    // Fades the popup in from transparent; the answers are unbound until the fade-in completes
    // (a fade still running is stopped first).
    void PromptPopup();
    // Fades the popup out from opaque, then hides it and unbinds the answers.
    void HidePopup();

    void OnClickedYes();
    void OnClickedLater();
    void OnClickedNever();
    // Binds the three answers to their buttons; binding again changes nothing.
    void AddButtonListeners();
    void RemoveButtonListener();

    void Awake() override;
    void OnEnable() override;

private:
    // The count as stored (0 when absent).
    static int StoredCount();
    // Stores `count`, flushes the store and hides the popup.
    void Answer(int count);
    // Starts the popup's fade, stopping the one still running (a stale fade-out would otherwise
    // hide a fresh prompt).
    engine::Tween& Fade(float from, float to);

    engine::Tween fade_;
    bool bound_ = false;
};

}  // namespace game
