#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// The cloud-bouncer's menu buttons: each operation logs its word and loads a screen by its
// index in the game's build list (ClickSound loads nothing; ClickExit returns to screen 0, it
// does not quit). An index the list does not hold is logged as an error and the screen stays.
class clickbutton : public engine::Component {
public:
    void ClickObtions();
    void ClickPlay();
    void ClickSound();
    void ClickMenu();
    void ClickGame();
    void ClickReturn();
    void ClickExit();
    void ClickRestart();
    void ClickLoose();
    void ClickRewards();
    void ClickLogin();
    void ClickCharacter();
};

// Pages through the showcase's ten monsters. `Monster` is shared by every instance and set to
// 1 by each creation; the arrows log the value before it wraps (11, 0).
class ButtonMonster : public engine::Component {
public:
    static constexpr int kMonsters = 10;
    static inline int Monster = 1;

    engine::Ref<engine::Animator> animator;  // its own, found when created

    void Awake() override;
    void ClickMonsterRight();
    void ClickMonsterLeft();
    // Fires the trigger "monster_N" and plays the state of that name for Monster = N in 1..10.
    void AnimMonster();
};

// Swaps its image's picture on each press: image1 while `on`, image2 otherwise.
class SwitchImageButton : public engine::Component {
public:
    const engine::Sprite* image1 = nullptr;  // set in the scene
    const engine::Sprite* image2 = nullptr;
    bool on = true;

    void Start() override;
    void ChangeButtonImage();

private:
    void Show();
    engine::Ref<engine::Image> image_;
};

// Shows "N%" in its label and counts on, every frame, from 1; never capped.
class RewardsManager : public engine::Component {
public:
    int count = 1;
    engine::Ref<engine::Text> text;

    void Awake() override;
    void Update() override;
};

// Shows the shared score in its label and adds 1 to it, every frame; every creation sets it to
// kStart, and every active instance advances it.
class scoremanager : public engine::Component {
public:
    static constexpr int kStart = 989959;
    static inline int score = kStart;
    engine::Ref<engine::Text> text;

    void Awake() override;
    void Update() override;
};

}  // namespace game
