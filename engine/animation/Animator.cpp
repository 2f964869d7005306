#include "engine/animation/Animator.h"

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
    parameters_.push_back({std::string(name), kind});
    return parameters_.back();
}

void Animator::SetTrigger(std::string_view name) {
    Parameter& p = Named(name, Kind::Trigger);
    p.on = true;
    ++p.timesSet;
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
