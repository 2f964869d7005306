#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimatorCondition;
struct AnimatorController;
struct AnimatorTransition;
class SpriteRenderer;

// An animation state machine: named parameters (triggers, bools, floats, integers) and a
// current state. A parameter comes into being when first set; reading one never set gives
// false / 0. A trigger stays set until ResetTrigger or until a transition consumes it.
//
// Without a controller nothing is played: tests read what the logic asked for. With one, every
// frame (Update) the animator takes the first transition whose conditions hold, then advances
// the state's frames by the game time times `speed` and shows the current frame in the
// SpriteRenderer of its object. It starts in the controller's first state unless Play chose one.
class Animator : public Component {
public:
    float speed = 1.0f;  // playback rate
    const AnimatorController* controller = nullptr;  // set in the scene; not owned

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Switches to `state` at once, from its first frame.
    void Play(std::string_view state) {
        currentState_.assign(state);
        stateTime_ = 0.0f;
    }
    // Seconds of playback in the current state.
    float stateTime() const { return stateTime_; }
    void Update() override;
    const std::string& currentState() const { return currentState_; }
    bool IsInState(std::string_view state) const { return currentState_ == state; }

    // The triggers set so far, oldest first; only the latest kHistorySize are kept.
    std::vector<std::string> triggerHistory() const;
    // How many times the trigger was set since the start (or the last ClearTriggerHistory).
    int TriggerCount(std::string_view name) const;
    void ClearTriggerHistory();

    static constexpr std::size_t kHistorySize = 64;

private:
    enum class Kind : std::uint8_t { Trigger, Bool, Float, Integer };
    struct Parameter {
        std::string name;
        Kind kind;
        bool on = false;  // trigger or bool
        float number = 0.0f;
        int integer = 0;
        int timesSet = 0;  // triggers
    };
    const Parameter* Find(std::string_view name) const;
    Parameter& Named(std::string_view name, Kind kind);

    std::vector<Parameter> parameters_;
    // The transition to take now, or null.
    const AnimatorTransition* PickTransition() const;
    bool Holds(const AnimatorCondition& condition) const;
    void ShowFrame();

    std::string currentState_;
    float stateTime_ = 0.0f;
    Ref<SpriteRenderer> renderer_;
    // Ring of parameter indices: the recent triggers, without allocating per trigger.
    std::array<std::uint16_t, kHistorySize> history_{};
    std::size_t historyCount_ = 0;  // triggers recorded, including those overwritten
};

}  // namespace engine
