/*
 * Menu behaviour driven by button operations and by per-frame counters. Screen buttons go through
 * one helper that logs and then loads by index; the monster pager and the image switch change
 * their state first and show it through a separate step. The two counters write their label before
 * advancing. Components on the same object are looked up once and tested for null at each use.
 */
#include "game/bouncer/MenuPieces.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

void LogAndLoad(const char* word, int buildIndex) {
    engine::Log::Info(word);
    engine::SceneManager::Current().LoadScene(buildIndex);  // an unknown index logs an error and loads nothing
}

}  // namespace

// The numbers are positions in the build list, so reordering that list changes where these buttons
// lead.
void clickbutton::ClickObtions() { LogAndLoad("Options", 5); }
void clickbutton::ClickPlay() { LogAndLoad("play", 4); }
void clickbutton::ClickSound() { engine::Log::Info("Sound"); }
void clickbutton::ClickMenu() { LogAndLoad("Menu", 2); }
void clickbutton::ClickGame() { LogAndLoad("Game", 1); }
void clickbutton::ClickReturn() { LogAndLoad("Return", 0); }
void clickbutton::ClickExit() { LogAndLoad("Exit", 0); }
void clickbutton::ClickRestart() { LogAndLoad("Restart", 1); }
void clickbutton::ClickLoose() { LogAndLoad("Loose", 3); }
void clickbutton::ClickRewards() { LogAndLoad("Rewards", 6); }
void clickbutton::ClickLogin() { LogAndLoad("Login", 7); }
void clickbutton::ClickCharacter() { LogAndLoad("Character", 8); }

void ButtonMonster::Awake() {
    // The value is static, so creating another pager also sends the existing ones back to the
    // first monster.
    Monster = 1;
    animator = GetComponent<engine::Animator>();
}

void ButtonMonster::ClickMonsterRight() {
    ++Monster;
    engine::Log::Info(std::to_string(Monster));
    // Wraps upward: 10 becomes 11, which is logged, then 1.
    if (Monster > kMonsters) Monster = 1;
}

void ButtonMonster::ClickMonsterLeft() {
    --Monster;
    engine::Log::Info(std::to_string(Monster));
    // Wraps downward: 1 becomes 0, which is logged, then 10.
    if (Monster < 1) Monster = kMonsters;
}

void ButtonMonster::AnimMonster() {
    // Monster is public and can be written from elsewhere; this keeps the built name within
    // monster_1 to monster_10.
    if (Monster < 1 || Monster > kMonsters) return;
    engine::Animator* a = animator.Get();
    if (!a) return;
    const std::string name = "monster_" + std::to_string(Monster);
    a->SetTrigger(name);
    a->Play(name);
}

void SwitchImageButton::Start() {
    image_ = GetComponent<engine::Image>();
    // What `on` says from the start, also when the scene set it false.
    Show();
}

void SwitchImageButton::ChangeButtonImage() {
    // The state flips even without an image component; only the picture update is skipped.
    on = !on;
    Show();
}

void SwitchImageButton::Show() {
    if (engine::Image* image = image_.Get()) image->sprite = on ? image1 : image2;
}

void RewardsManager::Awake() {
    text = GetComponent<engine::Text>();
    count = 1;
}

void RewardsManager::Update() {
    if (engine::Text* label = text.Get()) {
        label->text = std::to_string(count);
        label->text += '%';
    }
    // Counts frames, not seconds, and advances even when there is no label.
    ++count;
}

void scoremanager::Awake() {
    text = GetComponent<engine::Text>();
    score = kStart;
}

void scoremanager::Update() {
    if (engine::Text* label = text.Get()) label->text = std::to_string(score);
    // With two active instances the shared value rises by 2 a frame, and their labels differ by 1.
    ++score;
}

}  // namespace game
