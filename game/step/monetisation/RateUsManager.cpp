/*
 * Counts game-over starts in the preferences store and, once enough are stored, runs a popup with
 * three answers. Control goes from the game-over event to the count or the prompt, then through a
 * fade to the buttons, and from a button through Answer to the fade-out. The stored count and the
 * single fade tween are the state these steps share, so each button handler reads the store again
 * before acting.
 */
#include "game/step/monetisation/RateUsManager.h"

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/step/core/GameManager.h"

namespace game {

void RateUsManager::Awake() {
    popupCanvasGroup->alpha = 0.0f;
    popupCanvasGroup->gameObject().SetActive(false);
}

void RateUsManager::OnEnable() {
    SubscribeWhileEnabled<&RateUsManager::CheckIfPromptRateDialogue>(GameManager::OnGameOverStarted);
}

int RateUsManager::StoredCount() { return engine::Preferences::Current().GetInt(kCountKey, 0); }

void RateUsManager::CheckIfPromptRateDialogue() {
    const int n = StoredCount();
    if (n == kNeverAgain) return;
    auto& prefs = engine::Preferences::Current();
    // With the threshold at 30, the first 30 game overs store 1 to 30 and the 31st prompts.
    // Prompting leaves the count at 30, so an unanswered popup returns at the next game over.
    if (n < NumberOfLevelPlayedToShowRateUs)
        prefs.SetInt(kCountKey, n + 1);
    else
        PromptPopup();
    prefs.Save();
}

engine::Tween& RateUsManager::Fade(float from, float to) {
    fade_.Kill();
    fade_ = engine::tweens::Fade(*popupCanvasGroup, from, to, kFadeSeconds);
    return fade_;
}

// A prompt while the popup is up starts over: the answers wait for this fade-in too.
void RateUsManager::PromptPopup() {
    RemoveButtonListener();
    popupCanvasGroup->alpha = 0.0f;
    popupCanvasGroup->gameObject().SetActive(true);
    // The fade belongs to the popup's group; the manager may be gone by the time it ends.
    Fade(0.0f, 1.0f).OnComplete([self = engine::Ref<RateUsManager>(this)] {
        if (self) self->AddButtonListeners();
    });
}

void RateUsManager::HidePopup() {
    // The buttons stay bound during the fade-out, so a second press after Later comes back here
    // and restarts the fade from opaque.
    popupCanvasGroup->alpha = 1.0f;
    Fade(1.0f, 0.0f).OnComplete([self = engine::Ref<RateUsManager>(this)] {
        if (!self) return;
        self->popupCanvasGroup->gameObject().SetActive(false);
        self->RemoveButtonListener();
    });
}

void RateUsManager::OnClickedYes() {
    // After Yes or Never the popup still takes presses while it fades; this check keeps a second
    // Yes from opening the store page again.
    if (StoredCount() == kNeverAgain) return;
    if (!engine::Application::OpenURL(ANDROIDURL)) {
        // Storing -1 would record a rating that never happened: ask again later instead.
        engine::Log::Warning("RateUsManager: could not open the store page '" + ANDROIDURL + "'; asking again later");
        Answer(0);
        return;
    }
    Answer(kNeverAgain);
}

void RateUsManager::OnClickedLater() {
    // Without this check, Later pressed during the fade-out that follows Never would replace -1
    // with 0 and the asking would resume.
    if (StoredCount() == kNeverAgain) return;
    Answer(0);
}

void RateUsManager::OnClickedNever() {
    if (StoredCount() == kNeverAgain) return;
    Answer(kNeverAgain);
}

void RateUsManager::Answer(int count) {
    auto& prefs = engine::Preferences::Current();
    prefs.SetInt(kCountKey, count);
    prefs.Save();
    HidePopup();
}

void RateUsManager::AddButtonListeners() {
    // A second binding would run an answer twice for one press.
    if (bound_) return;
    bound_ = true;
    btnYes->onClick.AddListener(this, &RateUsManager::OnClickedYes);
    btnLater->onClick.AddListener(this, &RateUsManager::OnClickedLater);
    btnNever->onClick.AddListener(this, &RateUsManager::OnClickedNever);
}

void RateUsManager::RemoveButtonListener() {
    if (!bound_) return;
    bound_ = false;
    btnYes->onClick.RemoveListener(this, &RateUsManager::OnClickedYes);
    btnLater->onClick.RemoveListener(this, &RateUsManager::OnClickedLater);
    btnNever->onClick.RemoveListener(this, &RateUsManager::OnClickedNever);
}

}  // namespace game
