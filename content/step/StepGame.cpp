/*
 * Describes the step game as one constant record whose asset registration runs only when a caller
 * invokes the stored function pointer.
 */
#include "content/step/StepGame.h"

#include "content/art/SpriteCatalog.h"
#include "content/step/GameScene.h"
#include "content/step/GameTemplates.h"

namespace content {
namespace {

constexpr BuildEntry kBuildList[] = {
    {kGameSceneName, &BuildGameScene, kGameSceneBuildIndex},
};

void RegisterAssets() {
    art::RegisterSprites();
    RegisterGameTemplates();
}

}  // namespace

const GameContent& StepGame() {
    // Static storage keeps the returned reference valid for the whole program, and every call
    // yields the same object.
    static constexpr GameContent kGame{
        .id = GameId::Step,
        .name = "step",
        .buildList = kBuildList,
        .registerAssets = &RegisterAssets,
        .escapePauses = true,
        .onScreenControls = false,
    };
    return kGame;
}

}  // namespace content
