#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/session/CreationCounter.h"
#include "app/session/GameBot.h"
#include "app/session/Script.h"
#include "app/session/ScriptPlayer.h"
#include "app/session/Summary.h"
#include "app/session/TraceWriter.h"
#include "content/Games.h"
#include "engine/log/Log.h"

namespace session {

// What a play of a scene does besides the game itself.
struct PlaySettings {
    std::vector<ScriptCommand> script;  // by frame, as ParseScript leaves them
    int tapFinger = 0;                  // the finger of script and bot taps
    content::GameId game = content::GameId::Step;  // whose bot plays
    bool bot = false;                   // the game's bot plays
    std::uint64_t seed = 1;             // the bot's generator derives from it
    float botMiss = 0.0f;               // see BotSettings::missChance
    std::string tracePath;              // empty: no trace
    TraceWriter::Flush flush = TraceWriter::Flush::OnClose;
};

// One play of a scene by a front end: plays the script and the bot between frames, writes the
// trace (every event raise, log line and scene load) and keeps the counts of the summary.
// Both executables run their frames through one of these, so the same input gives the same
// trace in both. The engine's observers reach it through EngineHooks, its log lines through
// LogCapture; warning and error lines also go to `errors` (standard error when null) as
// "[warning] text".
class PlaySession final : public engine::LogSink {
public:
    PlaySession(PlaySettings settings, std::string* errors = nullptr);
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Opens the trace when one was asked for; false (and `error`) when it cannot be written.
    bool OpenTrace(std::string& error);

    // Just before frame `frame` (0 is the first): lifts the last frame's taps, applies the
    // script's commands due, lets the bot act. False at a quit command: the front end sends the
    // quit notification instead of running the frame.
    bool BeforeFrame(long frame);
    // Just after frame `frame`.
    void AfterFrame(long frame);

    // A finger of the player (not the script's or the bot's) went down between frames: the
    // summary counts the objects created from the first touch on.
    void PlayerTouched();

    // The engine's observers (see EngineHooks).
    void Raised(const char* name, const double* args, int count);
    void Loaded(const std::string& scene);
    void Write(engine::LogLevel level, std::string_view text) override;

    // The counts for the summary, `frames` frames run.
    RunCounts Counts(long frames) const;
    TraceWriter& trace() { return trace_; }
    // The frame running, or the next to run between frames.
    long frame() const { return frame_; }

private:
    PlaySettings settings_;
    std::string* errors_;
    TraceWriter trace_;
    CreationCounter counter_;
    ScriptPlayer player_;
    std::unique_ptr<GameBot> bot_;  // null unless the bot plays
    long frame_ = 0;
    int gameOvers_ = 0;
};

}  // namespace session
