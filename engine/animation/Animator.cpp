/*
 * Keeps named parameters in a flat list searched by linear scan, and uses them to drive a
 * controller's state machine. The setters create or retype an entry, while the getters treat a
 * missing entry or one of another kind as unset. Each Update either takes one transition or
 * advances the playback time, never both, and then writes the frame for that time to the sprite
 * renderer.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

const Animator::Parameter* Animator::Find(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// The parameter of that name, made on first use; setting it as another kind changes its kind.
Animator::Parameter& Animator::Named(std::string_view name, Kind kind) {
    for (Parameter& p : parameters_)
        if (p.name == name) {
            p.kind = kind;
            return p;
        }
    // May reallocate the list, so a returned reference is good only until the next new parameter.
    parameters_.push_back({std::string(name), kind});
    return parameters_.back();
}

void Animator::SetTrigger(std::string_view name) {
    Parameter& p = Named(name, Kind::Trigger);
    p.on = true;
    ++p.timesSet;
    // The ring stores an index because pointers would dangle when the list grows; entries are
    // never removed, so an index stays right. With 64 slots, the 65th trigger overwrites slot 0.
    history_[historyCount_ % kHistorySize] = static_cast<std::uint16_t>(&p - parameters_.data());
    ++historyCount_;
}

void Animator::ResetTrigger(std::string_view name) {
    for (Parameter& p : parameters_)
        if (p.name == name && p.kind == Kind::Trigger) p.on = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->kind == Kind::Trigger && p->on;
}

void Animator::SetBool(std::string_view name, bool value) {
    Named(name, Kind::Bool).on = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->kind == Kind::Bool && p->on;
}

void Animator::SetFloat(std::string_view name, float value) {
    Named(name, Kind::Float).number = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->kind == Kind::Float ? p->number : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    Named(name, Kind::Integer).integer = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->kind == Kind::Integer ? p->integer : 0;
}

std::vector<std::string> Animator::triggerHistory() const {
    const std::size_t kept = historyCount_ < kHistorySize ? historyCount_ : kHistorySize;
    std::vector<std::string> names;
    names.reserve(kept);
    // After 70 triggers 64 are kept: i runs from 6 to 69, reading slots 6 to 63 and then 0 to 5,
    // which is oldest first.
    for (std::size_t i = historyCount_ - kept; i < historyCount_; ++i)
        names.push_back(parameters_[history_[i % kHistorySize]].name);
    return names;
}

int Animator::TriggerCount(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->kind == Kind::Trigger ? p->timesSet : 0;
}

void Animator::ClearTriggerHistory() {
    historyCount_ = 0;
    for (Parameter& p : parameters_) p.timesSet = 0;
}

}  // namespace engine

namespace engine {

bool Animator::Holds(const AnimatorCondition& c) const {
    const Parameter* p = Find(c.parameter);
    switch (c.mode) {
        case AnimatorConditionMode::If: return p && (p->kind == Kind::Trigger || p->kind == Kind::Bool) && p->on;
        // Holds for a parameter never set and for one of any other kind, even a trigger that is
        // set.
        case AnimatorConditionMode::IfNot: return !(p && p->kind == Kind::Bool && p->on);
        // A missing or non-float parameter, integers included, compares as 0, so a threshold of -1
        // holds before anything is set.
        case AnimatorConditionMode::Greater: return (p && p->kind == Kind::Float ? p->number : 0.0f) > c.threshold;
        case AnimatorConditionMode::Less: return (p && p->kind == Kind::Float ? p->number : 0.0f) < c.threshold;
    }
    return false;
}

const AnimatorTransition* Animator::PickTransition() const {
    for (const AnimatorTransition& t : controller->transitions) {
        // An empty `from` skips the state already playing; otherwise such a transition could
        // restart its target every frame and hold it on its first image.
        if (t.from.empty() ? t.to == currentState_ : t.from != currentState_) continue;
        bool all = true;
        for (const AnimatorCondition& c : t.conditions) all = all && Holds(c);
        if (all) return &t;
    }
    return nullptr;
}

void Animator::ShowFrame() {
    const AnimatorState* state = controller->FindState(currentState_);
    if (!state || state->frames.empty()) return;
    if (!renderer_) renderer_ = GetComponent<SpriteRenderer>();
    SpriteRenderer* renderer = renderer_.Get();
    if (!renderer) return;
    const auto count = static_cast<long>(state->frames.size());
    long frame = static_cast<long>(stateTime_ * state->framesPerSecond);
    // With 4 frames at 8 per second, a time of 0.6 gives frame 4: looping wraps it to 0, otherwise
    // it stays at 3. A negative `speed` can make the time negative, hence the clamp to 0 below.
    frame = state->loop ? frame % count : std::min(frame, count - 1);
    renderer->sprite = state->frames[static_cast<std::size_t>(std::max(frame, 0L))];
}

void Animator::Update() {
    if (!controller || controller->states.empty()) return;
    if (currentState_.empty()) Play(controller->states.front().name);
    if (const AnimatorTransition* t = PickTransition()) {
        // Consumes the triggers that were tested; ResetTrigger ignores bools, so a bool tested by
        // the same mode keeps its value.
        for (const AnimatorCondition& c : t->conditions)
            if (c.mode == AnimatorConditionMode::If) ResetTrigger(c.parameter);
        Play(t->to);
    } else {
        stateTime_ += Time::deltaTime() * speed;
    }
    ShowFrame();
}

}  // namespace engine
