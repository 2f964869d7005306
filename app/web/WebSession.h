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
#include "app/web/RunKeeper.h"
#include "app/web/TouchControls.h"
#include "engine/input/Input.h"
#include "platform/common/GameHooks.h"

namespace platform::web {
class WebFrontEnd;
}

namespace web {

// The game's side of the browser front end. It answers the front end's pause and resume with
// the game's and runs the frames through a play session, as both executables do. With the test
// hook on, the session writes the trace (every game event raise, log line and scene load, as
// JSON Lines, flushed every frame) to a file in the page's memory; the summary comes from the
// session's counts. Log lines go to the session (warnings and errors on to the console).
//
// It records the run for a replay file, as the desktop does (the recorder hears the player's
// input through the session, the engine's input observer), keeps it in the browser at every
// game over and pause (RunKeeper) and offers it to share from a game over until the next
// touch; or it plays a replay for the viewer to watch.
class WebSession final : public platform::GameHooks, private engine::InputObserver {
public:
    static constexpr const char* kTracePath = "/stepfall-trace.jsonl";
    // Taps of a replay's script and bot use this finger (the page's fingers and keys have theirs).
    static constexpr int kScriptFinger = 12;

    // `run`: the page's run (session::PageFlags()), its commands moved in; with a replay (a #run=
    // link) the viewer watches it. `run` must outlive the session.
    explicit WebSession(session::OpenedRun& run);

    // Opens the trace in test mode; false (and `error`) when it cannot be written.
    bool OpenTrace(std::string& error);
    session::PlaySession& play() { return play_; }
    bool test() const { return spec_.test; }
    TouchControls& controls() { return controls_; }

    // Once the front end stands and before the scene loads: record the run that starts in
    // `scene`, or start the replay (its store, screen and ads). Either way the session hears
    // the player's input from then on (a touch going down is the player's touch for the
    // summary's counts).
    void StartRecording(const std::string& scene, platform::web::WebFrontEnd& frontEnd);
    void StartReplay(platform::web::WebFrontEnd& frontEnd);

    void Pause() override;
    void Resume() override;
    bool BeforeFrame(long frame) override;
    void AfterFrame(long frame) override;
    void SceneLoaded(const std::string&) override { controls_.SceneLoaded(); }
    float FrameLength(float measured) override;

    // The runner's summary object for the game as it stands, `frames` frames run.
    std::string Summary(long frames) const;
    // The trace so far, JSON Lines.
    std::string TraceText();
    // The run played so far as a replay file, and as a link ("#run=..."; empty when too large
    // for one, or when nothing is recorded).
    std::string RunText() const;
    std::string ShareLink() const;

private:
    void KeepRun(long framesRun);
    // engine::InputObserver: on to the recorder.
    void TouchDown(int fingerId, engine::Vec2 position) override;
    void TouchMove(int fingerId, engine::Vec2 position) override;
    void TouchUp(int fingerId) override;
    void AxisSet(std::string_view name, float value) override;
    void ButtonDown(std::string_view name) override;
    void ButtonUp(std::string_view name) override;

    const session::RunSpec& spec_;
    session::PlaySession play_;
    session::LogCapture log_;
    TouchControls controls_;
    const session::Replay* replay_;
    std::unique_ptr<session::ReplayPlayback> playback_;
    std::unique_ptr<session::ReplayRecorder> recorder_;
    RunKeeper keeper_;
    int gameOversKept_ = 0;
    bool offered_ = false;
};

}  // namespace web
