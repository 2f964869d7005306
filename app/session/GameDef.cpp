/*
 * Holds the games' definitions in one table, built on first use and shared by listing and lookup.
 */
#include "app/session/GameDef.h"

#include <array>

#include "app/session/bouncer/BouncerGameDef.h"
#include "app/session/step/StepGameDef.h"

namespace session {
namespace {

// In GameId order, as content::Games().
const std::array<GameDef, 2>& All() {
    static const std::array<GameDef, 2> games = {StepGameDef(), BouncerGameDef()};
    return games;
}

}  // namespace

std::span<const GameDef> GameDefs() { return All(); }

// Indexes by the id's numeric value, so `game` must name an entry.
const GameDef& GameDefFor(content::GameId game) { return All()[static_cast<std::size_t>(game)]; }

}  // namespace session
