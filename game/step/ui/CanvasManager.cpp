/*
 * Keeps the HUD labels in step with the run and takes the game-over panel from its fade-in to a
 * continue, a reward or a reload. Point, diamond and game-over events come in from GameManager,
 * while button presses come in through OnClickedButton, which looks the action up in a table. The
 * continue and reward actions disable the five panel buttons first, and the end of the fade or the
 * video's result sets them again. Each fade belongs to its CanvasGroup, and the running fade on
 * that group is killed before another starts.
 */
#include "game/step/ui/CanvasManager.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/step/core/SaturatingCount.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/step/background/ColorPrefs.h"
#include "game/step/core/GameManager.h"
#include "game/step/monetisation/AdsManager.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/AnimButtonHierarchy.h"
#include "game/step/ui/AnimationTransition.h"

namespace game {
namespace {

// The key the background colour is stored under; the colour cycle reads it at scene start.
constexpr std::string_view kBackgroundColorKey = "BACKGROUND_COLOR";

// Which action a pressed object's name selects: the first entry whose text the name contains.
struct ClickAction {
    std::string_view nameContains;
    // A member pointer, called on the manager that received the press.
    void (CanvasManager::*action)();
};
// Matching is by substring, so a name like "ContinueWithLife (1)" still finds its row. Where a
// name contains two of these texts the earlier row wins, so the order matters when a new text
// overlaps an existing one.
constexpr ClickAction kClickActions[] = {
    {"ContinueWithLife", &CanvasManager::OnClickedContinueWithLife},
    {"ContinueWithDiamond", &CanvasManager::OnClickedContinueWithDiamond},
    {"ButtonGet3Life", &CanvasManager::OnClickedGetFreeLife},
    {"ButtonGet300Diamonds", &CanvasManager::OnClickedGetFreeDiamonds},
    {"GameOver", &CanvasManager::OnClickedRestart},
    {"ButtonMask", &CanvasManager::OnClickedButtonMask},
};

}  // namespace

// Event::Raise itself does nothing on an empty list, so each method is one call.
void CanvasManager::_AnimationTransitionInStart() { OnAnimationTransitionInStart.Raise(); }
void CanvasManager::_AnimationTransitionInEnd() { OnAnimationTransitionInEnd.Raise(); }
void CanvasManager::_AnimationTransitionOutStart() { OnAnimationTransitionOutStart.Raise(); }
void CanvasManager::_AnimationTransitionOutEnd() { OnAnimationTransitionOutEnd.Raise(); }

void CanvasManager::OnEnable() {
    SubscribeWhileEnabled<&CanvasManager::SetPointText>(GameManager::OnSetPoint);
    SubscribeWhileEnabled<&CanvasManager::SetDiamondText>(GameManager::OnSetDiamond);
    SubscribeWhileEnabled<&CanvasManager::OnGameStart>(GameManager::OnGameStart);
    SubscribeWhileEnabled<&CanvasManager::OnGameOverEnded>(GameManager::OnGameOverEnded);
}

// The HUD at scene start: scores, lives, diamonds, the reward captions; the game-over panel
// hidden, the mask shop invisible, the instruction layer fully shown.
void CanvasManager::Start() {
    GameManager& gm = *gameManager();
    // Written before the points: SetPointText(0) rewrites this label only if the stored best is
    // below 0, so a best of 0 or more stays as set here.
    SetBestScoreText(gm.GestBestScore());
    SetPointText(0);
    lastScoreText->text = "Last: " + std::to_string(gm.GestLastScore());
    SetLifeText();
    SetAlphaInstruction(1.0f);
    canvasGroupGameOver->alpha = 0.0f;
    canvasGroupMaskShop->alpha = 0.0f;
    canvasGroupGameOver->gameObject().SetActive(false);
    SetDiamondText(gm.diamond());
    maxFreeDiamondText->text = "Get " + std::to_string(_maxFreeDiamonds);
    maxfreeLifeText->text = "Get " + std::to_string(_maxFreeLife);
}

float CanvasManager::alphaInstruction() const { return canvasGroupInstruction->alpha; }
void CanvasManager::SetAlphaInstruction(float alpha) { canvasGroupInstruction->alpha = alpha; }

void CanvasManager::SetBestScoreText(int p) { bestScoreText->text = "best: " + std::to_string(p); }

void CanvasManager::SetPointText(int point) {
    scoreText->text = std::to_string(point);
    // With a best of 40, a score of 40 leaves the label alone and 41 turns it into "best: 41".
    // Only the label changes here, not the stored best.
    if (gameManager()->GestBestScore() < point) SetBestScoreText(point);
}

void CanvasManager::SetDiamondText(int diamond) { diamondText->text = "x " + std::to_string(diamond); }

void CanvasManager::OnGameStart() {}

void CanvasManager::SetLifeText() { lifeText->text = "x " + std::to_string(gameManager()->GetLife()); }

void CanvasManager::ActivateButton(engine::Button& b, bool activate) {
    // A button without a CanvasGroup keeps its look, but its interactable flag still changes.
    if (auto* group = b.GetComponent<engine::CanvasGroup>()) group->alpha = activate ? 1.0f : kDisabledAlpha;
    b.interactable = activate;
}

void CanvasManager::ButtonLogic() {
    // A scene without an ads manager has no rewarded video to offer.
    AdsManager* ads = AdsManager::instance();
    // The null test comes first, so the manager is not asked when there is none; both reward
    // buttons are then dimmed.
    const bool rewardReady = ads != nullptr && ads->RewardedVideoIsInitialized();
    GameManager& gm = *gameManager();
    const bool hasLife = gm.HaveLife();
    const int diamonds = gm.diamond();
    ActivateButton(*buttonContinueWithLife, hasLife);
    ActivateButton(*buttonGetFreeLife, rewardReady);
    ActivateButton(*buttonGetFreeDiamonds, rewardReady);
    // The price itself is enough: 99 diamonds disable the button, 100 enable it and leave 0 after
    // the continue.
    ActivateButton(*buttonContinueWithDiamond, diamonds >= kContinuePrice);
}

void CanvasManager::AddButtonListener() {
    ButtonLogic();
    // ButtonLogic does not touch the restart button, so RemoveListener's change to it is undone
    // here.
    buttonRestart->interactable = true;
}

void CanvasManager::RemoveListener() {
    buttonContinueWithLife->interactable = false;
    buttonGetFreeLife->interactable = false;
    buttonGetFreeDiamonds->interactable = false;
    buttonContinueWithDiamond->interactable = false;
    buttonRestart->interactable = false;
}

// A fade still running on the panel is ended first (without its completion): a fade-out's end
// would hide the panel just shown, a fade-in's end would hand the buttons back during a
// continue's fade-out.
void CanvasManager::OnGameOverEnded() {
    ButtonLogic();
    engine::CanvasGroup& panel = *canvasGroupGameOver;
    engine::TweenService::Current().Kill(&panel);
    // The fade below is given only its end value, so the start is set by hand. Doing it before the
    // activation keeps the panel from appearing at an old alpha.
    panel.alpha = 0.0f;
    panel.gameObject().SetActive(true);
    engine::tweens::Fade(panel, 1.0f, timeAlphaAnim).OnComplete([self = engine::Ref<CanvasManager>(this)] {
        if (self) self->OnGameOverFadedIn();
    });
}

void CanvasManager::OnGameOverFadedIn() { AddButtonListener(); }

void CanvasManager::SetCanvasGroupGameOverAlpha(float fromA, float toA) {
    engine::CanvasGroup& panel = *canvasGroupGameOver;
    engine::TweenService::Current().Kill(&panel);
    engine::tweens::Fade(panel, fromA, toA, timeAlphaAnim)
        .OnComplete([self = engine::Ref<CanvasManager>(this), toA] {
            if (self) self->OnGameOverAlphaDone(toA);
        });
}

void CanvasManager::OnGameOverAlphaDone(float toA) {
    canvasGroupGameOver->alpha = toA;
    // The exact comparison works because toA is the value passed in, not one read back from the
    // fade: both continues pass the literal 0.0f.
    if (toA == 0.0f) canvasGroupGameOver->gameObject().SetActive(false);
    AddButtonListener();
}

void CanvasManager::SetCanvasGroupInstructionAlpha(float fromA, float toA) {
    engine::CanvasGroup& layer = *canvasGroupInstruction;
    // Only one fade may drive the layer: an older one would write the same alpha, and its end
    // could deactivate a layer that is being shown again.
    engine::TweenService::Current().Kill(&layer);
    engine::tweens::Fade(layer, fromA, toA, timeAlphaAnim)
        .OnComplete([self = engine::Ref<CanvasManager>(this), toA] {
            if (self) self->OnInstructionAlphaDone(toA);
        });
}

void CanvasManager::OnInstructionAlphaDone(float toA) {
    SetAlphaInstruction(toA);
    if (toA == 0.0f) canvasGroupInstruction->gameObject().SetActive(false);
}

void CanvasManager::OnClickedButton(engine::GameObject& b) {
    const engine::Button* button = b.GetComponent<engine::Button>();
    // This test is what stops repeated presses: RemoveListener clears the flag, while
    // ButtonAnimation forwards a press without looking at it.
    if (button == nullptr || !button->interactable) return;
    const std::string& name = b.name();
    for (const ClickAction& entry : kClickActions)
        if (name.find(entry.nameContains) != std::string::npos) {
            (this->*entry.action)();
            return;
        }
}

// Neither continue re-checks its condition: its button is only interactable when it holds,
// and the dispatch ignores buttons that are not.
void CanvasManager::OnClickedContinueWithLife() {
    // Disabled before anything is spent: a second press during the 1 s fade is dropped by
    // OnClickedButton, so one life goes, not two.
    RemoveListener();
    SetCanvasGroupGameOverAlpha(1.0f, 0.0f);
    gameManager()->AddLife(-1);
    // None of the events subscribed to in OnEnable is about lives, so the label is refreshed by
    // hand after each change.
    SetLifeText();
    playerManager()->Continue();
}

void CanvasManager::OnClickedContinueWithDiamond() {
    RemoveListener();
    SetCanvasGroupGameOverAlpha(1.0f, 0.0f);
    GameManager& gm = *gameManager();
    gm.SetDiamond(gm.diamond() - kContinuePrice);  // the label follows through OnSetDiamond
    playerManager()->Continue();
}

void CanvasManager::OnClickedGetFreeLife() {
    RemoveListener();
    // The video may end after this manager is gone, for example after a scene reload, so the
    // callback holds a reference and tests it.
    AdsManager::Callback done = [self = engine::Ref<CanvasManager>(this)](bool success) {
        if (self) self->OnFreeLifeResult(success);
    };
    // The callback is moved away only in the branch that has an ads manager. The other branch
    // still owns it and reports a failure at once, which gives the buttons back.
    if (AdsManager* ads = AdsManager::instance())
        ads->ShowRewardedVideoGameOver(std::move(done));
    else
        done(false);
}

void CanvasManager::OnFreeLifeResult(bool success) {
    if (success) {
        gameManager()->AddLife(_maxFreeLife);
        SetLifeText();
    }
    // Runs after the lives are added, because ButtonLogic reads them: going from 0 to 3 lives
    // makes the continue button pressable at once.
    AddButtonListener();
    // One try per scene load, whatever the outcome.
    buttonGetFreeLife->gameObject().SetActive(false);
}

void CanvasManager::OnClickedGetFreeDiamonds() {
    RemoveListener();
    AdsManager::Callback done = [self = engine::Ref<CanvasManager>(this)](bool success) {
        if (self) self->OnFreeDiamondsResult(success);
    };
    if (AdsManager* ads = AdsManager::instance())
        ads->ShowRewardedVideoGameOver(std::move(done));
    else
        done(false);
}

void CanvasManager::OnFreeDiamondsResult(bool success) {
    if (success) {
        GameManager& gm = *gameManager();
        // A plain int sum could overflow, which is undefined behaviour, hence the helper. In the
        // ordinary case 150 diamonds become 350.
        const int count = AddSaturating(gm.diamond(), _maxFreeDiamonds);
        gm.SetDiamond(count);
        SetDiamondText(count);
    }
    AddButtonListener();
    buttonGetFreeDiamonds->gameObject().SetActive(false);
}

void CanvasManager::OnClickedRestart() {
    // Has to come first: the group exits and the curtain slides started below are tweens too, and
    // a later KillAll would end them and the reload that waits on them.
    engine::TweenService::Current().KillAll();
    std::vector<AnimButtonHierarchy*> groups;
    scene().FindObjectsOfType(groups);  // active objects only
    for (AnimButtonHierarchy* group : groups) group->DoAnimOut();
    m_animationTransition->DoAnimationIn([self = engine::Ref<CanvasManager>(this)] {
        if (self) self->OnRestartScreenCovered();
    });
}

// The screen is covered: the colour the camera shows now is the one the reloaded scene opens on.
void CanvasManager::OnRestartScreenCovered() {
    RemoveListener();
    StopAllCoroutines();
    // Stored before Save, so that the colour is among the preferences written out ahead of the
    // reload.
    ColorPrefs::SetColor(kBackgroundColorKey, cam()->backgroundColor);
    engine::Preferences::Current().Save();
    auto& scenes = engine::SceneManager::Current();
    scenes.LoadScene(scenes.activeScene()->name());
}

void CanvasManager::OnClickedButtonMask() {
    engine::CanvasGroup& shop = *canvasGroupMaskShop;
    engine::TweenService::Current().Kill(&shop);  // a closing fade must not hide it again
    shop.alpha = 0.0f;
    shop.gameObject().SetActive(true);
    engine::tweens::Fade(shop, 1.0f, kMaskShopFade);
    shop.interactable = true;
    shop.blocksRaycasts = true;
    // Bound once however often the shop opens: one press closes it once.
    buttonCloseMask->onClick.RemoveListener(this, &CanvasManager::CloseButtonMask);
    buttonCloseMask->onClick.AddListener(this, &CanvasManager::CloseButtonMask);
}

void CanvasManager::CloseButtonMask() {
    engine::CanvasGroup& shop = *canvasGroupMaskShop;
    // An opening fade may still be running. The new one has no start value, so it goes on from the
    // alpha reached, say 0.4, without a jump.
    engine::TweenService::Current().Kill(&shop);
    engine::tweens::Fade(shop, 0.0f, kMaskShopFade).OnComplete([self = engine::Ref<CanvasManager>(this)] {
        if (self) self->OnMaskShopClosed();
    });
    // blocksRaycasts stays set during the fade, so the closing shop still catches touches meant
    // for what lies under it; OnMaskShopClosed clears it.
    shop.interactable = false;
}

void CanvasManager::OnMaskShopClosed() {
    engine::CanvasGroup& shop = *canvasGroupMaskShop;
    shop.blocksRaycasts = false;
    shop.alpha = 0.0f;
    shop.gameObject().SetActive(false);
}

}  // namespace game
