#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/prefs/Preferences.h"
#include "game/step/core/GameManager.h"
#include "game/step/core/InputTouch.h"
#include "game/step/core/SoundManager.h"
#include "StepTemplates.h"
#include "support/EngineTest.h"

namespace core_test {

// What goes into a test scene of the run core.
struct CoreSceneDef {
    bool soundManager = false;  // a SoundManager with its two sources and four clips
    bool inputTouch = true;     // an InputTouch on its own object
};

// The pieces of a built scene; null when left out.
struct CoreScene {
    game::GameManager* gameManager = nullptr;
    game::InputTouch* inputTouch = nullptr;
    game::SoundManager* soundManager = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* fx = nullptr;
};

// Records the run's and the touch input's events in the order they are raised. Subscribes
// for its lifetime, so keep it local to the test body (it must be gone before the fixture
// checks that every event list is empty).
class EventJournal {
public:
    EventJournal() {
        using game::GameManager;
        using game::InputTouch;
        GameManager::OnGameStart.Subscribe(this, &EventJournal::GameStart);
        GameManager::OnGameOverStarted.Subscribe(this, &EventJournal::GameOverStarted);
        GameManager::OnGameOverEnded.Subscribe(this, &EventJournal::GameOverEnded);
        GameManager::OnSetPoint.Subscribe(this, &EventJournal::SetPoint);
        GameManager::OnSetDiamond.Subscribe(this, &EventJournal::SetDiamond);
        GameManager::OnSetLife.Subscribe(this, &EventJournal::SetLife);
        InputTouch::OnTouchScreen.Subscribe(this, &EventJournal::TouchScreen);
        InputTouch::OnTouchLeft.Subscribe(this, &EventJournal::TouchLeft);
        InputTouch::OnTouchRight.Subscribe(this, &EventJournal::TouchRight);
    }
    ~EventJournal() {
        using game::GameManager;
        using game::InputTouch;
        GameManager::OnGameStart.Unsubscribe(this, &EventJournal::GameStart);
        GameManager::OnGameOverStarted.Unsubscribe(this, &EventJournal::GameOverStarted);
        GameManager::OnGameOverEnded.Unsubscribe(this, &EventJournal::GameOverEnded);
        GameManager::OnSetPoint.Unsubscribe(this, &EventJournal::SetPoint);
        GameManager::OnSetDiamond.Unsubscribe(this, &EventJournal::SetDiamond);
        GameManager::OnSetLife.Unsubscribe(this, &EventJournal::SetLife);
        InputTouch::OnTouchScreen.Unsubscribe(this, &EventJournal::TouchScreen);
        InputTouch::OnTouchLeft.Unsubscribe(this, &EventJournal::TouchLeft);
        InputTouch::OnTouchRight.Unsubscribe(this, &EventJournal::TouchRight);
    }
    EventJournal(const EventJournal&) = delete;
    EventJournal& operator=(const EventJournal&) = delete;

    int Count(std::string_view entry) const {
        return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
    }

    std::vector<std::string> entries;
    // The store as the handlers saw it: "SCORE" when OnGameOverEnded ran, "DIAMOND" and the
    // number of flushes when OnSetDiamond ran (the latest raise).
    int scoreAtGameOverEnded = -1;
    int diamondAtSetDiamond = -1;
    int savesAtSetDiamond = -1;

private:
    void GameStart() { entries.push_back("OnGameStart"); }
    void GameOverStarted() { entries.push_back("OnGameOverStarted"); }
    void GameOverEnded() {
        entries.push_back("OnGameOverEnded");
        scoreAtGameOverEnded = engine::Preferences::Current().GetInt("SCORE", -1);
    }
    void SetPoint(int p) { entries.push_back("OnSetPoint(" + std::to_string(p) + ")"); }
    void SetDiamond(int d) {
        entries.push_back("OnSetDiamond(" + std::to_string(d) + ")");
        diamondAtSetDiamond = engine::Preferences::Current().GetInt("DIAMOND", -1);
        savesAtSetDiamond = engine::Preferences::Current().SaveCount();
    }
    void SetLife(int l) { entries.push_back("OnSetLife(" + std::to_string(l) + ")"); }
    void TouchScreen() { entries.push_back("OnTouchScreen"); }
    void TouchLeft() { entries.push_back("OnTouchLeft"); }
    void TouchRight() { entries.push_back("OnTouchRight"); }
};

// A clean engine with its own in-memory preferences store and a recording audio backend.
class CoreTest : public EngineTest {
protected:
    CoreTest() { engine::Preferences::SetCurrent(&prefs); }
    ~CoreTest() override { engine::Preferences::SetCurrent(nullptr); }

    // Builds the scene in one assembly, like a scene builder: every object enters together.
    CoreScene Build(const CoreSceneDef& def = {}) {
        CoreScene built;
        engine::Scene& s = scene();
        s.BeginBuild();
        built.gameManager = &s.Create({.name = "GameManager"}).AddComponent<game::GameManager>();
        built.gameManager->obstacleRectanglePrefab = StepTemplates();  // read when the build closes
        if (def.inputTouch) built.inputTouch = &s.Create({.name = "InputTouch"}).AddComponent<game::InputTouch>();
        if (def.soundManager) {
            auto& go = s.Create({.name = "SoundManager"});
            built.music = &s.Create({.name = "Music", .parent = &go.transform()}).AddComponent<engine::AudioSource>();
            built.music->loop = true;
            built.fx = &s.Create({.name = "FX", .parent = &go.transform()}).AddComponent<engine::AudioSource>();
            auto& sound = go.AddComponent<game::SoundManager>();
            sound.music = built.music;
            sound.fx = built.fx;
            sound.musicGame = &musicGame;
            sound.musicGameOver = &musicGameOver;
            sound.jumpFX = &jumpFX;
            sound.coinFX = &coinFX;
            built.soundManager = &sound;
        }
        s.EndBuild();
        return built;
    }

    // The calls of one kind made for one source (or for any source).
    std::vector<engine::AudioCall> Calls(engine::AudioCall::Kind kind, const engine::AudioSource* source = nullptr) const {
        std::vector<engine::AudioCall> out;
        for (const auto& c : audio.calls)
            if (c.kind == kind && (source == nullptr || c.source == source->GetId())) out.push_back(c);
        return out;
    }

    engine::Preferences prefs;  // in memory: Save only counts
    engine::RecordingAudioBackend audio;
    engine::AudioClip musicGame{"musicGame", 30.0f};
    engine::AudioClip musicGameOver{"musicGameOver", 2.0f};
    engine::AudioClip jumpFX{"jumpFX", 0.2f};
    engine::AudioClip coinFX{"coinFX", 0.3f};
};

}  // namespace core_test
