#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// An animation state machine seen from the logic: named parameters (triggers, bools, floats,
// integers) and a current state. Nothing is played; the front end may draw from the state and
// tests read what the logic asked for. A parameter comes into being when first set; reading
// one never set gives false / 0. A trigger stays set until ResetTrigger.
class Animator : public Component {
public:
    float speed = 1.0f;  // playback rate, kept for the front end

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Switches to `state` at once.
    void Play(std::string_view state) { currentState_.assign(state); }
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
    std::string currentState_;
    // Ring of parameter indices: the recent triggers, without allocating per trigger.
    std::array<std::uint16_t, kHistorySize> history_{};
    std::size_t historyCount_ = 0;  // triggers recorded, including those overwritten
};

}  // namespace engine
