#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

// Runs the lifecycle of components: Awake/OnEnable/OnDisable dispatch, the pending Starts and
// the per-frame lists. Only components whose per-frame hooks are overridden stay listed.
// Lists are walked by index over their length at the start of a pass; components enabled
// during a pass wait for the next one; removed entries are nulled and compacted after it.
class ComponentRunner {
public:
    static ComponentRunner& Current();

    void Awaken(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void Forget(Component& c);  // about to be deleted

    void RunStarts();
    void RunFixedUpdate() { RunPass(fixed_, Component::kHookFixedUpdate, &Component::FixedUpdate); }
    void RunUpdate() { RunPass(update_, Component::kHookUpdate, &Component::Update); }
    void RunLateUpdate() { RunPass(late_, Component::kHookLateUpdate, &Component::LateUpdate); }

    std::size_t listed(std::uint8_t hook) const;
    void Reset();

private:
    using Hook = void (Component::*)();
    void RunPass(std::vector<Component*>& list, std::uint8_t hook, Hook call);
    void Unlist(Component& c, std::uint8_t hook);
    std::vector<Component*>& ListFor(std::uint8_t hook);
    static void Compact(std::vector<Component*>& list);

    std::vector<Component*> update_;
    std::vector<Component*> late_;
    std::vector<Component*> fixed_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> starting_;
    int passDepth_ = 0;
};

}  // namespace engine
