#include "app/desktop/DesktopSession.h"

#include <cstdio>

#include "app/desktop/ContentAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/events/EventRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "platform/sdl/MixerAudioBackend.h"

namespace desktop {
namespace {

engine::GameObject* FindActiveObject(std::string_view name) {
    auto& scenes = engine::SceneManager::Current();
    if (const engine::Scene* loaded = scenes.activeScene())
        if (engine::GameObject* go = loaded->Find(name)) return go;
    return scenes.persistentScene().Find(name);
}

void Warn(const runner::ScriptCommand& c, const std::string& what) {
    engine::Log::Warning("script line " + std::to_string(c.line) + ": " + what);
}

}  // namespace

DesktopSession::DesktopSession(const DesktopOptions& options, std::vector<runner::ScriptCommand> script)
    : options_(options), script_(std::move(script)), bot_(options.seed) {
    s_current = this;
    engine::Log::SetEchoToStderr(false);
    engine::Log::AddSink(this);
    engine::EventRegistry::SetRaiseObserver(&DesktopSession::OnRaise);
    buttonReleases_.reserve(4);
}

DesktopSession::~DesktopSession() {
    engine::EventRegistry::SetRaiseObserver(nullptr);
    engine::Log::RemoveSink(this);
    engine::Log::SetEchoToStderr(true);
    s_current = nullptr;
}

bool DesktopSession::OpenTrace(std::string& error) {
    return options_.tracePath.empty() || trace_.Open(options_.tracePath, error);
}

void DesktopSession::OnRaise(const char* name, const double* args, int count) {
    if (!s_current) return;
    if (s_current->options_.bot) s_current->bot_.OnEvent(name);
    s_current->trace_.Event(s_current->frame_, engine::Time::time(), name, args, count);
}

void DesktopSession::SceneLoaded(const std::string& name) {
    trace_.Load(frame_, engine::Time::time(), name);
    bot_.OnSceneLoaded();
    bouncerBot_.OnSceneLoaded();
}

void DesktopSession::Write(engine::LogLevel level, std::string_view text) {
    trace_.Log(frame_, engine::Time::time(), level, text);
    if (level == engine::LogLevel::Info) return;
    std::fprintf(stderr, "[%s] %.*s\n", engine::LogLevelName(level), static_cast<int>(text.size()), text.data());
}

void DesktopSession::Pause() {
    if (game::GameManager* gm = engine::FindObjectOfType<game::GameManager>()) gm->Pause();
}

void DesktopSession::Resume() {
    if (game::GameManager* gm = engine::FindObjectOfType<game::GameManager>()) gm->Resume();
}

void DesktopSession::Tap(engine::Vec2 pixel) {
    // The engine keeps a touch that ends before its first frame down for that one frame.
    engine::Input::QueueTouchDown(kScriptFinger, pixel);
    engine::Input::QueueTouchUp(kScriptFinger);
}

void DesktopSession::Apply(const runner::ScriptCommand& c) {
    using runner::CommandKind;
    switch (c.kind) {
        case CommandKind::Tap: Tap(c.position); break;
        case CommandKind::Down: engine::Input::QueueTouchDown(c.finger, c.position); break;
        case CommandKind::Up: engine::Input::QueueTouchUp(c.finger); break;
        case CommandKind::Click: {
            engine::GameObject* go = FindActiveObject(c.name);
            const engine::RectTransform* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
            if (rect)
                Tap(rect->ScreenRect().center());
            else
                Warn(c, "click: no active UI object named '" + c.name + "'");
            break;
        }
        case CommandKind::Press: {
            engine::GameObject* go = FindActiveObject(c.name);
            if (engine::Selectable* s = go ? go->GetComponent<engine::Selectable>() : nullptr)
                s->OnPointerClick();
            else
                Warn(c, "press: no active button named '" + c.name + "'");
            break;
        }
        case CommandKind::Pause: Pause(); break;
        case CommandKind::Resume: Resume(); break;
        case CommandKind::Axis: engine::Input::SetAxis(c.name, c.value); break;
        case CommandKind::Button:
            engine::Input::QueueButtonDown(c.name);
            buttonReleases_.push_back(c.name);
            break;
        case CommandKind::Quit: engine::Application::Quit(); break;
    }
}

void DesktopSession::BeforeFrame(long frame) {
    frame_ = frame;
    for (const std::string& button : buttonReleases_) engine::Input::QueueButtonUp(button);
    buttonReleases_.clear();
    for (; nextCommand_ < script_.size() && script_[nextCommand_].frame <= frame; ++nextCommand_)
        Apply(script_[nextCommand_]);
    if (options_.bot && options_.game == "bouncer") {
        const runner::BouncerMove move = bouncerBot_.Decide();
        engine::Input::SetAxis("Horizontal", move.horizontal);
        if (move.jump) {
            engine::Input::QueueButtonDown("Jump");
            buttonReleases_.push_back("Jump");
        }
    } else if (options_.bot) {
        const runner::BotAction action = bot_.Decide();
        if (action.kind == runner::BotAction::Kind::Tap) Tap(action.pixel);
        if (action.kind == runner::BotAction::Kind::Press && action.target) action.target->OnPointerClick();
    }
}

void DesktopSession::AfterFrame(long frame) {
    frame_ = frame + 1;
    trace_.Flush();
}

void PreloadClips(platform::sdl::FrontEnd& frontEnd) {
    platform::sdl::MixerAudioBackend* audio = frontEnd.audio();
    if (!audio) return;
    std::vector<const engine::AudioClip*> clips;
    ContentClips(clips);
    std::vector<engine::AudioSource*> sources;
    auto& scenes = engine::SceneManager::Current();
    if (const engine::Scene* s = scenes.activeScene()) s->FindObjectsOfType(sources);
    scenes.persistentScene().FindObjectsOfType(sources);
    for (const engine::AudioSource* source : sources)
        if (source->clip) clips.push_back(source->clip);
    for (const engine::AudioClip* clip : clips) audio->Preload(*clip);
}

}  // namespace desktop
