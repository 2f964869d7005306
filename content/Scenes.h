#pragma once
#include <string_view>

namespace content {

// Registers the content with the engine: every sprite with engine::SpriteLibrary, the
// templates with engine::Templates ("Step0".."Step4", "AdsManager") and the "Game" scene with
// engine::SceneManager at build index 0. Safe to call more than once.
void RegisterScenes();

// The games of the product. Each has its own build list.
enum class GameId {
    Step,     // the step-jumping game: "Game" at 0
    Bouncer,  // the cloud-bouncer: its title at 0, "SkyClouds" at 1, the menu screens at 2..8,
              // "FurForest" at 9, "Dusk" at 10
};

// The game a command line names ("step", "bouncer"); false for another name.
bool ParseGameId(std::string_view name, GameId& out);
const char* GameIdName(GameId game);
// Makes `game`'s build list the one the scene manager knows (the other game's scenes are
// unregistered) and registers its sprites and templates. Safe to call again, for either game.
void RegisterGame(GameId game);
// The first scene of the game's build list.
const char* FirstScene(GameId game);

}  // namespace content
