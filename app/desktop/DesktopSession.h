#pragma once
#include <string>
#include <vector>

#include "app/headless/runner/Bot.h"
#include "app/headless/runner/BouncerBot.h"
#include "app/headless/runner/Script.h"
#include "app/desktop/DesktopOptions.h"
#include "app/desktop/LiveTrace.h"
#include "engine/log/Log.h"
#include "platform/sdl/FrontEnd.h"

namespace desktop {

// The game's side of the desktop front end. It answers the front end's pause and resume with
// the run controller's Pause and Resume, plays the input script (the headless runner's format)
// and the bot between frames, and writes the trace: every game event raise, log line and scene
// load as JSON Lines, in the headless runner's format (LiveTrace). Warning and error lines also go to standard
// error. The event observer and the log sink are installed for the session's life; scene loads
// come through the front end (SceneLoaded), which must be told of the session (SetHooks) before
// the first load.
class DesktopSession final : public platform::sdl::GameHooks, public engine::LogSink {
public:
    // Taps of the script and the bot use this finger (the mouse, fingers and keys have theirs).
    static constexpr int kScriptFinger = 12;

    DesktopSession(const DesktopOptions& options, std::vector<runner::ScriptCommand> script);
    ~DesktopSession() override;
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Opens the trace file when one was asked for; false (and `error`) when it cannot be written.
    bool OpenTrace(std::string& error);

    void Pause() override;
    void Resume() override;
    void BeforeFrame(long frame) override;
    void AfterFrame(long frame) override;
    void SceneLoaded(const std::string& name) override;
    void Write(engine::LogLevel level, std::string_view text) override;

private:
    static void OnRaise(const char* name, const double* args, int count);
    void Apply(const runner::ScriptCommand& command);
    void Tap(engine::Vec2 pixel);

    static inline DesktopSession* s_current = nullptr;

    DesktopOptions options_;
    std::vector<runner::ScriptCommand> script_;
    std::size_t nextCommand_ = 0;
    LiveTrace trace_;
    runner::Bot bot_;
    runner::BouncerBot bouncerBot_;
    std::vector<std::string> buttonReleases_;
    long frame_ = 0;  // the frame running, or the next to run between frames
};

// Synthesizes the clips of the loaded scenes' audio sources and of content's clip list, so
// that no sound is made while playing.
void PreloadClips(platform::sdl::FrontEnd& frontEnd);

}  // namespace desktop
