/*
 * Ties the step game's content, bot factory and summary writer into one shared definition.
 */
#include "app/session/step/StepGameDef.h"

#include "app/session/step/Bot.h"
#include "app/session/step/StepSummary.h"
#include "content/step/StepGame.h"

namespace session {
namespace {

std::unique_ptr<GameBot> MakeBot(std::uint64_t seed, float missChance) {
    // Only the miss chance is set; the other settings keep their defaults from BotSettings.
    return std::make_unique<Bot>(seed, BotSettings{.missChance = missChance});
}

}  // namespace

const GameDef& StepGameDef() {
    static const GameDef kGame{
        .content = &content::StepGame(),
        .makeBot = &MakeBot,
        .appendSummary = &AppendStepSummary,
    };
    return kGame;
}

}  // namespace session
