#include "engine/detail/EngineState.h"

namespace engine::detail {
namespace {

// Never freed at exit: objects that outlive static destruction (templates) still report here.
EngineState*& Slot() {
    if (!g_state) g_state = new EngineState();
    return g_state;
}

}  // namespace

EngineState* g_state = nullptr;

EngineState::EngineState() = default;

EngineState& DormantState() { return *Slot(); }

// The new state is in place before the old one goes, so that what the old one's members do as
// they are destroyed (a store checking whether it is the current one) finds a state. The
// caller has emptied the old one's scenes first.
void ReplaceState() {
    EngineState*& slot = Slot();
    EngineState* old = slot;
    slot = new EngineState();
    delete old;
}

}  // namespace engine::detail
