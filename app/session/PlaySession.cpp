/*
 * Surrounds each engine frame with input and bookkeeping. BeforeFrame feeds in the script's and
 * the bot's input, the engine's callbacks then arrive through Raised, Loaded and Write, and
 * AfterFrame closes the frame for the counter and the trace. All of them share frame_, which
 * stamps every trace entry, so the two frame calls must come in pairs with ascending numbers.
 */
#include "app/session/PlaySession.h"

#include <cstdio>
#include <cstring>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"

namespace session {

// settings_ comes first because the other members are built from it. The script is moved out into
// player_, so settings_.script must not be read afterwards.
PlaySession::PlaySession(PlaySettings settings, std::string* errors)
    : settings_(std::move(settings)),
      errors_(errors),
      trace_(settings_.flush),
      player_(std::move(settings_.script), settings_.tapFinger, counter_),
      bot_(settings_.seed, BotSettings{.missChance = settings_.botMiss}) {}

bool PlaySession::OpenTrace(std::string& error) {
    return settings_.tracePath.empty() || trace_.Open(settings_.tracePath, error);
}

bool PlaySession::BeforeFrame(long frame) {
    frame_ = frame;
    player_.ReleaseLastFrame();
    // At a quit the bot does not act, but frame_ already names the frame that will not run.
    if (!player_.ApplyDue(frame)) return false;
    if (settings_.bot && settings_.bouncer) {
        const BouncerMove move = bouncerBot_.Decide();
        engine::Input::SetAxis("Horizontal", move.horizontal);
        if (move.jump) player_.PressButton("Jump");
    } else if (settings_.bot) {
        const BotAction action = bot_.Decide();
        switch (action.kind) {
            case BotAction::Kind::Tap: player_.Tap(action.pixel); break;
            case BotAction::Kind::Press: action.target->OnPointerClick(); break;
            case BotAction::Kind::None: break;
        }
    }
    return true;
}

void PlaySession::AfterFrame(long frame) {
    counter_.OnFrameEnd();
    // What happens between frames belongs to the next one: after frame 7, a scene load is traced
    // under 8.
    frame_ = frame + 1;
    trace_.EndFrame();
}

void PlaySession::Raised(const char* name, const double* args, int count) {
    if (std::strcmp(name, "OnGameOverStarted") == 0) ++gameOvers_;
    if (settings_.bot) bot_.OnEvent(name);
    trace_.Event(frame_, engine::Time::time(), name, args, count);
}

void PlaySession::Loaded(const std::string& scene) {
    trace_.Load(frame_, engine::Time::time(), scene);
    counter_.OnSceneLoaded();
    bot_.OnSceneLoaded();
    bouncerBot_.OnSceneLoaded();
}

void PlaySession::Write(engine::LogLevel level, std::string_view text) {
    trace_.Log(frame_, engine::Time::time(), level, text);
    // Info lines go to the trace only.
    if (level == engine::LogLevel::Info) return;
    if (!errors_) {
        std::fprintf(stderr, "[%s] %.*s\n", engine::LogLevelName(level), static_cast<int>(text.size()), text.data());
        return;
    }
    std::string& err = *errors_;
    err += '[';
    err += engine::LogLevelName(level);
    err += "] ";
    err.append(text.data(), text.size());
    err += '\n';
}

RunCounts PlaySession::Counts(long frames) const {
    RunCounts counts;
    counts.frames = frames;
    counts.gameOvers = gameOvers_;
    counts.objectsCreatedAfterStart = counter_.Total();
    return counts;
}

void PlaySession::PlayerTouched() { counter_.OnTouch(); }

}  // namespace session
