#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/session/GameBot.h"
#include "app/session/step/BotRandom.h"
#include "engine/core/Object.h"
#include "engine/math/Vec2.h"
#include "game/step/core/StepGeometry.h"

namespace engine {
class Button;
class Selectable;
}  // namespace engine
namespace game {
class GameManager;
class PlayerManager;
}  // namespace game

namespace session {

// How the bot plays; the defaults never miss.
struct BotSettings {
    float reactionMin = 0.15f;  // real seconds from seeing a chance to acting, at least
    float reactionMax = 0.30f;  // ... and at most
    float missChance = 0.0f;    // 0..1, chance that a step tap picks the wrong side
    float landingRay = 2.0f;    // world units the look reaches down from a step position (the
                                // player's rayCastDistance when it has one)
    float stepRise = game::kStepRise;  // world units between neighbouring step positions, up
    float giveUpAfter = 1.0f;   // real seconds a pressed button may stay pressable before the next is tried
};

// What the bot does before the next frame.
struct BotAction {
    enum class Kind { None, Tap, Press };
    Kind kind = Kind::None;
    engine::Vec2 pixel;                    // Tap: pixels, origin bottom-left
    engine::Selectable* target = nullptr;  // Press: run its click, with no touch
};

// Plays the step game as a person who sees the screen. While the player stands still it waits
// a reaction time, then looks at the next step position (a ray down from there, as far as the
// player's own landing check reaches) and taps the left half of the screen over a platform,
// the right half over a gap, away from any button. It waits while the player jumps or cannot
// jump, during a game over and while the curtain closes. When the game-over panel offers its
// buttons (objects whose names contain "ContinueWithLife", "ContinueWithDiamond", "GameOver")
// it presses the first of those that is pressable (active, interactable, visible), after a
// reaction time; a button still pressable a while after its press is given up for the next.
//
// Without a GameManager or a PlayerManager (or without their flags) it cannot look or wait,
// and only taps, once per reaction time.
class Bot final : public GameBot {
public:
    explicit Bot(std::uint64_t seed, BotSettings settings = {});

    void OnSceneLoaded() override;
    void OnEvent(std::string_view name) override;
    // Looks at the scene between frames and says what to do before the next one.
    BotAction Decide();
    // Does what Decide says: a tap through `input`, a press with no touch.
    void Act(ScriptPlayer& input) override;

    int taps() const { return taps_; }
    int presses() const { return presses_; }

private:
    enum class Mode { Step, Wait, Panel };
    enum Category { kLife, kDiamond, kRestart, kCategories };

    void Scan();
    Mode CurrentMode();
    BotAction DecideStep(double now);
    BotAction DecidePanel(double now);
    engine::Button* PanelChoice() const;
    bool IsGivenUp(const engine::Button* button) const;
    bool PlayerBusy() const;
    bool GameOver() const;
    // Whether the left side is the right move: a platform at the next step position.
    bool NextStepHasPlatform() const;
    // A platform within `distance` below `point`.
    bool PlatformBelow(engine::Vec2 point, float distance) const;
    engine::Vec2 TapPixel(bool left) const;
    float Reaction();
    void ForgetPresses();

    BotSettings settings_;
    BotRandom random_;
    bool scanned_ = false;
    engine::Ref<game::GameManager> gameManager_;
    engine::Ref<game::PlayerManager> player_;
    std::vector<engine::Ref<engine::Button>> buttons_[kCategories];
    std::vector<engine::ObjectId> givenUp_;
    engine::Ref<engine::Button> lastPressed_;
    double cooldownUntil_ = -1.0;
    double readyAt_ = -1.0;  // real time of the pending action; < 0: none pending
    Mode mode_ = Mode::Wait;
    bool curtainClosing_ = false;
    bool gameOverSeen_ = false;  // from the events, for players without an isGameOver flag
    int taps_ = 0;
    int presses_ = 0;
};

}  // namespace session
