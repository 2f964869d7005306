/*
 * Ties the cloud-bouncer together as one constant GameContent record, holding its scene list, its
 * settings and a callback that registers sprites and templates.
 */
#include "content/bouncer/BouncerGame.h"

#include "content/art/SpriteCatalog.h"
#include "content/bouncer/BouncerLevels.h"
#include "content/bouncer/BouncerMenus.h"
#include "content/bouncer/BouncerTemplates.h"

namespace content {
namespace {

// A row joins a scene's name, builder and build index; the index is stated in the row rather than
// taken from its position, so keep the header constants distinct.
constexpr BuildEntry kBuildList[] = {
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

void RegisterAssets() {
    art::RegisterSprites();
    RegisterBouncerTemplates();
}

}  // namespace

const GameContent& BouncerGame() {
    // Static, so the returned reference stays valid after the call.
    static constexpr GameContent kGame{
        .id = GameId::Bouncer,
        .name = "bouncer",
        .buildList = kBuildList,
        .registerAssets = &RegisterAssets,
        .escapePauses = false,  // Escape is "back" on its menu screens
        .onScreenControls = true,
    };
    return kGame;
}

}  // namespace content
