/*
 * Connects one play's script player, bot, trace and creation counter. For each frame the front end
 * calls BeforeFrame, runs the frame, then calls AfterFrame; events, loads and log lines are
 * stamped with `frame_` as they arrive. AfterFrame advances `frame_`, so whatever arrives between
 * frames belongs to the next one.
 */
#include "app/session/PlaySession.h"

#include <cstdio>
#include <cstring>

#include "app/session/GameDef.h"
#include "engine/time/Time.h"

namespace session {

// `settings_` must stay the first member declared, because the others are built from it. Its
// script is empty afterwards.
PlaySession::PlaySession(PlaySettings settings, std::string* errors)
    : settings_(std::move(settings)),
      errors_(errors),
      trace_(settings_.flush),
      player_(std::move(settings_.script), settings_.tapFinger, counter_),
      bot_(settings_.bot ? GameDefFor(settings_.game).makeBot(settings_.seed, settings_.botMiss) : nullptr) {}

bool PlaySession::OpenTrace(std::string& error) {
    return settings_.tracePath.empty() || trace_.Open(settings_.tracePath, error);
}

bool PlaySession::BeforeFrame(long frame) {
    frame_ = frame;
    // The old taps are lifted before new ones can go down. The bot acts after the script, and not
    // at all on a quit.
    player_.ReleaseLastFrame();
    if (!player_.ApplyDue(frame)) return false;
    if (bot_) bot_->Act(player_);
    return true;
}

void PlaySession::AfterFrame(long frame) {
    counter_.OnFrameEnd();
    frame_ = frame + 1;
    trace_.EndFrame();
}

void PlaySession::Raised(const char* name, const double* args, int count) {
    if (std::strcmp(name, "OnGameOverStarted") == 0) ++gameOvers_;
    if (bot_) bot_->OnEvent(name);
    trace_.Event(frame_, engine::Time::time(), name, args, count);
}

void PlaySession::Loaded(const std::string& scene) {
    trace_.Load(frame_, engine::Time::time(), scene);
    counter_.OnSceneLoaded();
    if (bot_) bot_->OnSceneLoaded();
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
