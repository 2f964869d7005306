#pragma once
#include <string>
#include <vector>

namespace engine {

struct Sprite;

// How a transition tests one parameter.
enum class AnimatorConditionMode {
    If,       // a bool is true, or a trigger is set (the transition then consumes the trigger)
    IfNot,    // a bool is false
    Greater,  // a float is above the threshold
    Less,     // a float is below the threshold
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// Leaves `from` (empty: any state other than `to`) for `to` when every condition holds.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
};

// A named state and the sprite animation it plays: frames at a rate, looping or holding the
// last one. A state without frames leaves the sprite as it is.
struct AnimatorState {
    std::string name;
    std::vector<const Sprite*> frames;
    float framesPerSecond = 8.0f;
    bool loop = true;
};

// The states and transitions an Animator runs; shared by every animator that uses it, so
// content builds one per kind of object and keeps it for the life of the process. The first
// state is where an animator starts; transitions are tried in order, the first that holds wins.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(const std::string& name) const {
        for (const AnimatorState& s : states)
            if (s.name == name) return &s;
        return nullptr;
    }
};

}  // namespace engine
