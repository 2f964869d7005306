/*
 * Registers the step game alone, assets before scenes; unlike RegisterGame, it leaves other games'
 * scenes registered.
 */
#include "content/Scenes.h"

#include "content/step/StepGame.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterScenes() {
    const GameContent& game = StepGame();
    game.registerAssets();
    for (const BuildEntry& entry : game.buildList)
        engine::SceneManager::Current().Register(entry.name, entry.build, entry.index);
}

}  // namespace content
