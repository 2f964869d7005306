/*
 * Drives components through their lifecycle and per-frame hooks. Enable lists a component for the
 * hooks it is not known to lack and queues its first Start; RunStarts drains that queue, and the
 * passes call only components that are live and started. A newly enabled component therefore needs
 * RunStarts before a pass will call it. The lists hold raw pointers, so Forget has to come before
 * a component is deleted.
 */
#include "engine/detail/ComponentRunner.h"

#include <algorithm>

#include "engine/detail/EngineState.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Frees a component's routines when it is deactivated or destroyed.
void StopRoutinesOf(const Component& c) {
    if (RoutineScheduler* routines = RoutineScheduler::Current()) routines->StopAll(c.GetId());
}

}  // namespace

ComponentRunner& ComponentRunner::Current() {
    return detail::State().components;
}

std::vector<Component*>& ComponentRunner::ListFor(std::uint8_t hook) {
    if (hook == Component::kHookUpdate) return update_;
    if (hook == Component::kHookLateUpdate) return late_;
    return fixed_;
}

void ComponentRunner::Awaken(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    c.Awake();
}

void ComponentRunner::Enable(Component& c) {
    if (c.live_ || c.destroying_) return;
    c.live_ = true;
    for (std::uint8_t hook : {Component::kHookUpdate, Component::kHookLateUpdate, Component::kHookFixedUpdate}) {
        if ((c.missingHooks_ & hook) || (c.listedHooks_ & hook)) continue;
        ListFor(hook).push_back(&c);
        c.listedHooks_ |= hook;
    }
    // A component disabled and enabled again before its Start is queued twice; RunStarts skips the
    // second entry because started_ is set by then.
    if (!c.started_) pendingStart_.push_back(&c);
    c.OnEnable();
}

void ComponentRunner::Disable(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    for (std::uint8_t hook : {Component::kHookUpdate, Component::kHookLateUpdate, Component::kHookFixedUpdate})
        Unlist(c, hook);
    c.whileEnabled_.EndAll();
    c.OnDisable();
}

void ComponentRunner::Forget(Component& c) {
    for (std::uint8_t hook : {Component::kHookUpdate, Component::kHookLateUpdate, Component::kHookFixedUpdate})
        Unlist(c, hook);
    StopRoutinesOf(c);
}

void ComponentRunner::Unlist(Component& c, std::uint8_t hook) {
    if (!(c.listedHooks_ & hook)) return;
    c.listedHooks_ &= static_cast<std::uint8_t>(~hook);
    auto& list = ListFor(hook);
    auto it = std::find(list.begin(), list.end(), &c);
    if (it == list.end()) return;
    // Erasing during a pass would shift later entries under the index RunPass is walking, and it
    // would skip one.
    if (passDepth_ > 0) {
        *it = nullptr;  // compacted after the pass
    } else {
        list.erase(it);
    }
}

void ComponentRunner::Compact(std::vector<Component*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void ComponentRunner::RunStarts() {
    // Starts may enable further components; those start in this call too, in order.
    while (!pendingStart_.empty()) {
        // The swap leaves pendingStart_ free to grow while this batch is walked; refs to
        // components destroyed in the meantime read as null.
        starting_.swap(pendingStart_);
        for (auto& ref : starting_) {
            Component* c = ref.Get();
            if (c == nullptr || c->started_ || !c->live_) continue;
            c->started_ = true;
            c->Start();
        }
        starting_.clear();
    }
}

void ComponentRunner::RunPass(std::vector<Component*>& list, std::uint8_t hook, Hook call) {
    ++passDepth_;
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Read through the index each time, since a hook that enables a component may grow the
        // list and move its storage.
        Component* c = list[i];
        if (c == nullptr || !c->live_ || !c->started_) continue;
        (c->*call)();
        if (c->missingHooks_ & hook) Unlist(*c, hook);
    }
    --passDepth_;
    // Only the outermost pass compacts, because a nested one would shift entries an outer loop
    // still indexes. All three lists are covered, since a hook can disable a component listed in
    // any of them.
    if (passDepth_ == 0) {
        Compact(update_);
        Compact(late_);
        Compact(fixed_);
    }
}

std::size_t ComponentRunner::listed(std::uint8_t hook) const {
    const auto& list = hook == Component::kHookUpdate       ? update_
                       : hook == Component::kHookLateUpdate ? late_
                                                            : fixed_;
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](Component* c) { return c != nullptr; }));
}

void ComponentRunner::Reset() {
    update_.clear();
    late_.clear();
    fixed_.clear();
    pendingStart_.clear();
    starting_.clear();
    passDepth_ = 0;
}

}  // namespace engine
