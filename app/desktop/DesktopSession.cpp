#include "app/desktop/DesktopSession.h"

#include "app/session/ContentAssets.h"
#include "app/session/ScriptPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "platform/sdl/MixerAudioBackend.h"

namespace desktop {
namespace {

session::PlaySettings PlaySettingsFor(const DesktopOptions& options, std::vector<session::ScriptCommand> script) {
    session::PlaySettings settings;
    settings.script = std::move(script);
    settings.tapFinger = DesktopSession::kScriptFinger;
    settings.bot = options.bot;
    settings.bouncer = options.game == "bouncer";
    settings.seed = options.seed;
    settings.tracePath = options.tracePath;
    settings.flush = session::TraceWriter::Flush::EveryFrame;
    return settings;
}

}  // namespace

DesktopSession::DesktopSession(const DesktopOptions& options, std::vector<session::ScriptCommand> script)
    : play_(PlaySettingsFor(options, std::move(script))), log_(play_) {}

bool DesktopSession::OpenTrace(std::string& error) {
    if (play_.OpenTrace(error)) return true;
    error = "stepfall: --trace: " + error;
    return false;
}

void DesktopSession::Pause() { session::PauseGame(); }

void DesktopSession::Resume() { session::ResumeGame(); }

bool DesktopSession::BeforeFrame(long frame) { return play_.BeforeFrame(frame); }

void DesktopSession::AfterFrame(long frame) { play_.AfterFrame(frame); }

void PreloadClips(platform::sdl::FrontEnd& frontEnd) {
    platform::sdl::MixerAudioBackend* audio = frontEnd.audio();
    if (!audio) return;
    std::vector<const engine::AudioClip*> clips;
    session::ClipsToPreload(clips);
    for (const engine::AudioClip* clip : clips) audio->Preload(*clip);
}

}  // namespace desktop
