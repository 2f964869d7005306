/*
 * Takes a game from the first touch to game over, keeps the score, life and diamond counts and
 * announces changes through events. Once enabled it waits for a touch, which starts the run;
 * GameOverStart and GameOverEnd are called to close it. Awake creates SCORE, LIFE and DIAMOND,
 * which the accessors dereference directly, so it must run before them.
 */
#include "game/core/GameManager.h"

#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/InputTouch.h"
#include "game/core/SoundManager.h"

namespace game {

void GameManager::Awake() {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(FrameRate);
    EnsureAdsManager();
    SCORE.emplace();
    LIFE.emplace(ItemType::LIFE, 3);
    DIAMOND.emplace(ItemType::DIAMOND, 0);
    BuildStaircase();
}

void GameManager::EnsureAdsManager() {}

void GameManager::BuildStaircase() {}

void GameManager::OnEnable() { InputTouch::OnTouchScreen.Subscribe(this, &GameManager::OnTouchScreen); }

void GameManager::OnDisable() { InputTouch::OnTouchScreen.Unsubscribe(this, &GameManager::OnTouchScreen); }

void GameManager::Start() { StartCoroutine(StartRoutine()); }

engine::Routine GameManager::StartRoutine() {
    engine::Application::SetTargetFrameRate(FrameRate);
    engine::Application::CollectGarbage();
    co_await engine::WaitForNextFrame{};
}

void GameManager::OnTouchScreen() {
    // Unsubscribed before the start, so later touches, even one raised by a start handler, do not
    // begin the run again; enabling the component anew arms it once more.
    InputTouch::OnTouchScreen.Unsubscribe(this, &GameManager::OnTouchScreen);
    OnStart();
}

void GameManager::OnStart() {
    // Zeroed before the event, so a handler of OnGameStart that asks for the score reads 0.
    SCORE->SetPoint(0);
    OnGameStart.Raise();
    OnSetPoint.Raise(0);
}

void GameManager::GameOverStart() { OnGameOverStarted.Raise(); }

void GameManager::GameOverEnd() {
    OnGameOverEnded.Raise();
    SCORE->Save();
}

void GameManager::OnApplicationQuit() { engine::Preferences::Current().Save(); }

int GameManager::AddPoint(int p) {
    const int total = SCORE->AddPoint(p);
    // Listeners get the number SCORE returned, the same one the caller gets, not p.
    OnSetPoint.Raise(total);
    return total;
}

int GameManager::GetPoint() const { return SCORE->GetPoint(); }

int GameManager::GestBestScore() const { return SCORE->GetBest(); }

int GameManager::GestLastScore() const { return SCORE->GetLast(); }

bool GameManager::HaveLife() const { return LIFE->GetCount() > 0; }

int GameManager::GetLife() const { return LIFE->GetCount(); }

int GameManager::AddLife(int n) {
    const int life = LIFE->AddToCount(n);
    OnSetLife.Raise(life);
    return life;
}

int GameManager::GetDiamond() const { return DIAMOND->GetCount(); }

int GameManager::AddDiamond(int n) {
    const int count = DIAMOND->AddToCount(n);
    OnSetDiamond.Raise(count);
    return count;
}

int GameManager::diamond() {
    auto& prefs = engine::Preferences::Current();
    const int stored = prefs.GetInt(ItemTypeKey(ItemType::DIAMOND), 0);
    // A stored 0 or more is returned as it is; a negative such as -4 is replaced by 0 in the
    // store, saved and announced, so a mere read can raise OnSetDiamond.
    if (stored >= 0) return stored;
    prefs.SetInt(ItemTypeKey(ItemType::DIAMOND), 0);
    prefs.Save();
    OnSetDiamond.Raise(0);
    return 0;
}

void GameManager::SetDiamond(int value) {
    auto& prefs = engine::Preferences::Current();
    prefs.SetInt(ItemTypeKey(ItemType::DIAMOND), value);
    prefs.Save();
    OnSetDiamond.Raise(value);
}

void GameManager::Pause() {
    if (SoundManager* sound = engine::FindObjectOfType<SoundManager>()) sound->MuteAllMusic();
    engine::Time::SetTimeScale(0.0f);
}

void GameManager::Resume() {
    if (SoundManager* sound = engine::FindObjectOfType<SoundManager>()) sound->UnmuteAllMusic();
    // Pauses do not nest: one Resume ends any number of them, and the scale becomes 1 whatever it
    // was before Pause.
    engine::Time::SetTimeScale(1.0f);
    engine::Application::CollectGarbage();
    engine::Application::SetTargetFrameRate(FrameRate);
}

}  // namespace game
