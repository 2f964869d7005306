#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/session/EngineHooks.h"
#include "app/session/OpenRun.h"
#include "app/session/PlaySession.h"
#include "app/session/Replay.h"
#include "app/session/ReplayPlayback.h"
#include "app/session/ReplayRecorder.h"
#include "platform/sdl/FrontEnd.h"

namespace desktop {

// The game's side of the desktop front end. It answers the front end's pause and resume with
// the game's, and runs the frames through a play session (the headless runner's script
// player, bot and trace, flushed at the end of every frame so a live game's trace can be
// followed). Log lines go to the trace, warnings and errors also to standard error, for the
// session's life; the engine's observers are installed by EngineHooks once the engine stands.
// It records the run for a replay file (saved on game over, at the end and when the player
// asks), or plays one (the player watches).
class DesktopSession final : public platform::GameHooks {
public:
    // Taps of the script and the bot use this finger (the mouse, fingers and keys have theirs).
    static constexpr int kScriptFinger = 12;

    // `run`: the run to play (its commands are moved in); with a replay, the player watches it
    // (`run` must outlive the session).
    explicit DesktopSession(session::OpenedRun& run);

    // Opens the trace file when one was asked for; false (and `error`) when it cannot be written.
    bool OpenTrace(std::string& error);
    session::PlaySession& play() { return play_; }

    // Once the front end stands and before the scene loads. Recording: `start` holds what
    // decides the run (its store, its script's text...); the replay files go into `folder`
    // (none when empty). A replay instead starts from its own store, screen and ads.
    void StartRecording(session::Replay start, std::string folder, platform::sdl::FrontEnd& frontEnd);
    void StartReplay(platform::sdl::FrontEnd& frontEnd);
    // The run ended: the last run's file gets the whole of it.
    void Finish();
    // The recorder; null unless recording.
    const session::ReplayRecorder* recorder() const { return recorder_.get(); }

    void Pause() override;
    void Resume() override;
    bool BeforeFrame(long frame) override;
    void AfterFrame(long frame) override;
    void SaveRunRequested() override;
    float FrameLength(float measured) override;

    // The replay folder's file names.
    static constexpr const char* kLastRun = "last-run.replay";

private:
    void Save(const std::string& path, bool quit, bool announce);

    session::PlaySession play_;
    session::LogCapture log_;
    const session::Replay* replay_;
    std::unique_ptr<session::ReplayPlayback> playback_;
    std::unique_ptr<session::ReplayRecorder> recorder_;
    std::string folder_;
    int gameOversSaved_ = 0;
};

// The folder the desktop keeps replay files in: "replays" next to the preferences file; empty
// without one.
std::string ReplayFolderFor(const std::string& prefsPath);
// A new file name there for a kept run: "run-YYYYMMDD-HHMMSS.replay" from the local time,
// with "-2", "-3"... when that is taken.
std::string KeptRunPath(const std::string& folder);

}  // namespace desktop
