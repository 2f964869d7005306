#include "engine/detail/EngineState.h"

namespace engine::detail {
namespace {

// Never freed at exit: objects that outlive static destruction (templates) still report here.
EngineState* g_dormant = nullptr;

}  // namespace

EngineState* g_state = nullptr;

EngineState::EngineState() = default;

namespace {

void Answer(EngineState& state) {
    g_state = &state;
    Screen::Follow(&state.screen);
}

}  // namespace

EngineState& DormantState() {
    if (!g_dormant) g_dormant = new EngineState();
    Answer(*g_dormant);
    return *g_dormant;
}

void Run(EngineState& state) { Answer(state); }

// The new dormant state is in place before the old one goes, so that what the old one's
// members do as they are destroyed finds a state.
void StopRunning() {
    EngineState* old = g_dormant;
    g_dormant = new EngineState();
    Answer(*g_dormant);
    delete old;
}

}  // namespace engine::detail
