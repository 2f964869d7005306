/*
 * Maintains the engine state's list of enabled canvases: enabling appends, disabling erases
 * without reordering the rest, so a re-enabled canvas moves to the end.
 */
#include "engine/ui/Canvas.h"

#include "engine/detail/EngineState.h"

namespace engine {

const std::vector<Canvas*>& Canvas::enabledCanvases() { return detail::State().enabledCanvases; }

void Canvas::OnEnable() { detail::State().enabledCanvases.push_back(this); }

void Canvas::OnDisable() {
    std::vector<Canvas*>& enabled = detail::State().enabledCanvases;
    enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
}

}  // namespace engine
