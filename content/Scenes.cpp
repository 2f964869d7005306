#include "content/Scenes.h"

#include "content/art/SpriteCatalog.h"
#include "content/bouncer/BouncerLevels.h"
#include "content/bouncer/BouncerMenus.h"
#include "content/bouncer/BouncerTemplates.h"
#include "content/step/GameScene.h"
#include "content/step/GameTemplates.h"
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
namespace {

// The cloud-bouncer's build list.
struct BouncerScreen {
    const char* name;
    void (*build)(engine::Scene&);
    int index;
};
constexpr BouncerScreen kBouncerScreens[] = {
    {kTitleName, &BuildTitle, kTitleBuildIndex},
    {kSkyCloudsName, &BuildSkyClouds, kSkyCloudsBuildIndex},
    {kMenuName, &BuildMenu, kMenuBuildIndex},
    {kLoseName, &BuildLose, kLoseBuildIndex},
    {kPlayName, &BuildPlay, kPlayBuildIndex},
    {kOptionsName, &BuildOptions, kOptionsBuildIndex},
    {kRewardsName, &BuildRewards, kRewardsBuildIndex},
    {kLoginName, &BuildLogin, kLoginBuildIndex},
    {kCharacterName, &BuildCharacter, kCharacterBuildIndex},
    {kFurForestName, &BuildFurForest, kFurForestBuildIndex},
    {kDuskName, &BuildDusk, kDuskBuildIndex},
};

}  // namespace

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
        for (const BouncerScreen& screen : kBouncerScreens) scenes.Unregister(screen.name);
        RegisterScenes();
        return;
    }
    scenes.Unregister(kGameSceneName);
    art::RegisterSprites();
    RegisterBouncerTemplates();
    for (const BouncerScreen& screen : kBouncerScreens) scenes.Register(screen.name, screen.build, screen.index);
}

const char* FirstScene(GameId game) { return game == GameId::Bouncer ? kTitleName : kGameSceneName; }

}  // namespace content
