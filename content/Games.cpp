/*
 * Keeps one table of the games' descriptions and answers lookups from it by id or by name.
 * RegisterGame walks the same table to switch the scene manager from one game's build list to
 * another's.
 */
#include "content/Games.h"

#include <array>
#include <string>

#include "content/bouncer/BouncerGame.h"
#include "content/step/StepGame.h"
#include "engine/scene/SceneManager.h"

namespace content {
namespace {

// In GameId order.
const std::array<GameContent, 2>& AllGames() {
    // Built on the first call and kept, so pointers and references into it stay valid.
    static const std::array<GameContent, 2> games = {StepGame(), BouncerGame()};
    return games;
}

}  // namespace

std::span<const GameContent> Games() { return AllGames(); }

// The id is the index: Bouncer is 1 and picks the second entry.
const GameContent& Game(GameId game) { return AllGames()[static_cast<std::size_t>(game)]; }

const GameContent* FindGame(std::string_view name) {
    for (const GameContent& game : AllGames())
        if (name == game.name) return &game;
    return nullptr;
}

bool ParseGameId(std::string_view name, GameId& out) {
    const GameContent* game = FindGame(name);
    // An unknown name leaves `out` as the caller had it.
    if (game) out = game->id;
    return game != nullptr;
}

const char* GameIdName(GameId game) { return Game(game).name; }

const char* GameNameChoice() {
    static const std::string choice = [] {
        std::string text;
        const auto& games = AllGames();
        for (std::size_t i = 0; i < games.size(); ++i) {
            // Three names would read "a, b or c".
            if (i > 0) text += i + 1 == games.size() ? " or " : ", ";
            text += games[i].name;
        }
        return text;
    }();
    return choice.c_str();
}

const char* FirstScene(GameId game) { return Game(game).buildList.front().name; }

void RegisterGame(GameId id) {
    // The other games' scenes leave the build list first.
    auto& scenes = engine::SceneManager::Current();
    // Both games have a scene at build index 0, so the other's must go before this one's is
    // registered.
    for (const GameContent& other : AllGames())
        if (other.id != id)
            for (const BuildEntry& entry : other.buildList) scenes.Unregister(entry.name);
    const GameContent& game = Game(id);
    game.registerAssets();
    // Registering a name again replaces the entry in place, index included.
    for (const BuildEntry& entry : game.buildList) scenes.Register(entry.name, entry.build, entry.index);
}

}  // namespace content
