#pragma once
#include <span>
#include <string_view>

namespace engine {
class Scene;
}

namespace content {

// The games of the product. Each has its own build list.
enum class GameId {
    Step,     // the step-jumping game: "Game" at 0
    Bouncer,  // the cloud-bouncer: its title at 0, "SkyClouds" at 1, the menu screens at 2..8,
              // "FurForest" at 9, "Dusk" at 10
};

// One scene of a game's build list.
struct BuildEntry {
    const char* name;
    void (*build)(engine::Scene&);
    int index;  // build index
};

// What content/ knows of one game; each game's folder defines its own (content/step/StepGame.cpp,
// content/bouncer/BouncerGame.cpp) and nothing else names the game.
struct GameContent {
    GameId id;
    const char* name;                      // as the command line and the page's query say it
    std::span<const BuildEntry> buildList; // the first entry is the scene a run starts in
    void (*registerAssets)();              // its sprites and templates; safe to call again
    bool escapePauses;                     // false: its screens take Escape for "back"
    bool onScreenControls;                 // a touch page shows its on-screen controls
};

// Every game, in GameId order.
std::span<const GameContent> Games();
const GameContent& Game(GameId game);
// The game a command line names ("step", "bouncer"); null for another name.
const GameContent* FindGame(std::string_view name);

// The game a command line names; false for another name.
bool ParseGameId(std::string_view name, GameId& out);
const char* GameIdName(GameId game);
// The names as a message offers them: "step or bouncer".
const char* GameNameChoice();
// The first scene of the game's build list.
const char* FirstScene(GameId game);
// Makes `game`'s build list the one the scene manager knows (the other games' scenes are
// unregistered) and registers its sprites and templates. Safe to call again, for any game.
void RegisterGame(GameId game);

}  // namespace content
