#include "content/Scenes.h"

#include "content/art/SpriteCatalog.h"
#include "content/game/GameScene.h"
#include "content/game/GameTemplates.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterScenes() {
    art::RegisterSprites();
    RegisterGameTemplates();
    // Registering a name again replaces the entry in place, index included.
    engine::SceneManager::Current().Register(kGameSceneName, &BuildGameScene, kGameSceneBuildIndex);
}

}  // namespace content
