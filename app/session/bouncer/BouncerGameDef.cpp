#include "app/session/bouncer/BouncerGameDef.h"

#include "app/session/bouncer/BouncerBot.h"
#include "app/session/bouncer/BouncerSummary.h"
#include "content/bouncer/BouncerGame.h"

namespace session {
namespace {

// It steers toward the exit and has no wrong side to pick, so the miss chance does not apply.
std::unique_ptr<GameBot> MakeBot(std::uint64_t, float) { return std::make_unique<BouncerBot>(); }

}  // namespace

const GameDef& BouncerGameDef() {
    static const GameDef kGame{
        .content = &content::BouncerGame(),
        .makeBot = &MakeBot,
        .appendSummary = &AppendBouncerSummary,
    };
    return kGame;
}

}  // namespace session
