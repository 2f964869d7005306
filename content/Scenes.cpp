#include "content/Scenes.h"

#include "content/art/SpriteCatalog.h"
#include "content/bouncer/BouncerLevels.h"
#include "content/bouncer/BouncerTemplates.h"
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

namespace content {

bool ParseGameId(std::string_view name, GameId& out) {
    if (name == "step") {
        out = GameId::Step;
        return true;
    }
    if (name == "bouncer") {
        out = GameId::Bouncer;
        return true;
    }
    return false;
}

const char* GameIdName(GameId game) { return game == GameId::Bouncer ? "bouncer" : "step"; }

void RegisterGame(GameId game) {
    // The other game's scenes leave the build list.
    auto& scenes = engine::SceneManager::Current();
    if (game == GameId::Step) {
        for (const char* name : {kSkyCloudsName, kFurForestName, kDuskName}) scenes.Unregister(name);
        RegisterScenes();
        return;
    }
    scenes.Unregister(kGameSceneName);
    art::RegisterSprites();
    RegisterBouncerTemplates();
    scenes.Register(kSkyCloudsName, &BuildSkyClouds, kSkyCloudsBuildIndex);
    scenes.Register(kFurForestName, &BuildFurForest, kFurForestBuildIndex);
    scenes.Register(kDuskName, &BuildDusk, kDuskBuildIndex);
}

const char* FirstScene(GameId game) { return game == GameId::Bouncer ? kSkyCloudsName : kGameSceneName; }

}  // namespace content
