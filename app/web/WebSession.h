#pragma once
#include <string>

#include "app/session/EngineHooks.h"
#include "app/session/PlaySession.h"
#include "app/web/TouchControls.h"
#include "content/Scenes.h"
#include "engine/input/Input.h"
#include "platform/common/GameHooks.h"

namespace web {

// What the page's game starts with (from the page's query: ?test=1, ?seed=N, ?game=NAME,
// ?scene=NAME, ?controls=1).
struct WebOptions {
    bool test = false;        // offer the read-only test hook (summary and trace)
    std::uint64_t seed = 1;   // the engine's random seed
    content::GameId game = content::GameId::Step;
    std::string scene;        // the scene to start in; empty (or not the game's): its first
    bool controls = false;    // the page has touch: the cloud-bouncer's on-screen controls
};

// The game's side of the browser front end. It answers the front end's pause and resume with
// the game's and runs the frames through a play session, as both executables do. With the test
// hook on, the session writes the trace (every game event raise, log line and scene load, as
// JSON Lines, flushed every frame) to a file in the page's memory; the summary comes from the
// session's counts. Log lines go to the session (warnings and errors on to the console).
class WebSession final : public platform::GameHooks, private engine::InputObserver {
public:
    static constexpr const char* kTracePath = "/stepfall-trace.jsonl";

    explicit WebSession(const WebOptions& options);

    // Opens the trace in test mode; false (and `error`) when it cannot be written.
    bool OpenTrace(std::string& error);
    session::PlaySession& play() { return play_; }
    bool test() const { return options_.test; }
    TouchControls& controls() { return controls_; }

    void Pause() override;
    void Resume() override;
    bool BeforeFrame(long frame) override;
    void AfterFrame(long frame) override;
    // Hears the player's input from now on (the engine must stand): a touch going down is the
    // player's touch for the summary's counts.
    void ObserveInput() { engine::Input::SetObserver(this); }
    void SceneLoaded(const std::string&) override { controls_.SceneLoaded(); }

    // The runner's summary object for the game as it stands, `frames` frames run.
    std::string Summary(long frames) const;
    // The trace so far, JSON Lines.
    std::string TraceText();

private:
    void TouchDown(int, engine::Vec2) override { play_.PlayerTouched(); }

    WebOptions options_;
    session::PlaySession play_;
    session::LogCapture log_;
    TouchControls controls_;
};

}  // namespace web
