/*
 * Compares the object's world height with a limit each frame and has the scene it belongs to
 * loaded again.
 */
#include "game/bouncer/FallRestart.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace game {

void FallRestart::Update() {
    if (restarting_ || transform().GetPosition().y >= killHeight) return;
    // Latched before the request, so later frames return early.
    restarting_ = true;
    const std::string& level = scene().name();
    engine::Log::Info("Fell out of " + level + ": restarting it");
    engine::SceneManager::Current().LoadScene(level);
}

}  // namespace game
