#pragma once
#include <string>
#include <vector>

#include "app/desktop/DesktopOptions.h"
#include "app/session/EngineHooks.h"
#include "app/session/PlaySession.h"
#include "platform/sdl/FrontEnd.h"

namespace desktop {

// The game's side of the desktop front end. It answers the front end's pause and resume with
// the game's, and runs the frames through a play session (the headless runner's script
// player, bot and trace, flushed at the end of every frame so a live game's trace can be
// followed). Log lines go to the trace, warnings and errors also to standard error, for the
// session's life; the engine's observers are installed by EngineHooks once the engine stands.
class DesktopSession final : public platform::sdl::GameHooks {
public:
    // Taps of the script and the bot use this finger (the mouse, fingers and keys have theirs).
    static constexpr int kScriptFinger = 12;

    DesktopSession(const DesktopOptions& options, std::vector<session::ScriptCommand> script);

    // Opens the trace file when one was asked for; false (and `error`) when it cannot be written.
    bool OpenTrace(std::string& error);
    session::PlaySession& play() { return play_; }

    void Pause() override;
    void Resume() override;
    bool BeforeFrame(long frame) override;
    void AfterFrame(long frame) override;

private:
    session::PlaySession play_;
    session::LogCapture log_;
};

// Synthesizes the clips of the loaded scenes' audio sources and of content's clip list, so
// that no sound is made while playing.
void PreloadClips(platform::sdl::FrontEnd& frontEnd);

}  // namespace desktop
