#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "app/session/GameBot.h"
#include "content/Games.h"

namespace session {

struct RunCounts;

// One game as the session layer plays it: content's description of it (id, name, build list,
// registration, whether Escape pauses), its bot and its section of the summary. Each game
// defines its own beside its bot and summary (step/StepGameDef.cpp, bouncer/BouncerGameDef.cpp);
// the session layer reads these instead of asking which game is played.
struct GameDef {
    const content::GameContent* content;
    // The bot that plays it; `seed` starts the bot's own generator, `missChance` (0..1) how
    // often it picks the wrong move where the game has one.
    std::unique_ptr<GameBot> (*makeBot)(std::uint64_t seed, float missChance);
    // Appends its keys of the end-of-run summary (Summary.h).
    void (*appendSummary)(std::string& out, const RunCounts& counts);
};

// Every game, in the order of content::Games().
std::span<const GameDef> GameDefs();
const GameDef& GameDefFor(content::GameId game);

}  // namespace session
