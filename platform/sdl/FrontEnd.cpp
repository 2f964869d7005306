#include "platform/sdl/FrontEnd.h"

#include <algorithm>
#include <string>

#include "engine/ads/VideoAds.h"
#include "engine/audio/AudioBackend.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/common/OverlayPainter.h"
#include "platform/sdl/MixerAudioBackend.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/Overlays.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/StartupTiming.h"
#include "platform/sdl/TextTextures.h"

namespace platform::sdl {
namespace {

constexpr int kIdleWaitMs = 250;  // longest sleep of a paused loop between looks at the window

}  // namespace

void FrontEnd::OnSceneLoaded(const std::string& name) {
    if (drawer_) drawer_->SceneLoaded();
    hooks_->SceneLoaded(name);
}

FrontEnd::FrontEnd(const FrontEndDef& def, const engine::SpriteArtSource& art, const engine::ClipSynth& synth)
    : runtime_({.video = !def.offscreen, .audio = def.audio && !def.offscreen}),
      ads_(def.ads),
      prefs_(def.prefsPath),
      fallbackFrameRate_(def.fallbackFrameRate),
      playsUnfocused_(def.playsUnfocused),
      unpaced_(def.unpaced),
      watchOnly_(def.watchOnly),
      replaySpeed_(std::clamp(def.replaySpeed, 1, kMaxReplaySpeed)),
      engine_(def.seed) {
    input_.escapePauses = def.escapePauses;
    if (!runtime_.ok()) {
        error_ = runtime_.error();
        return;
    }
    SDL_Renderer* renderer = nullptr;
    if (def.offscreen) {
        offscreen_ = std::make_unique<OffscreenTarget>(def.window.width, def.window.height);
        if (!offscreen_->ok()) {
            error_ = offscreen_->error();
            return;
        }
        renderer = offscreen_->renderer();
    } else {
        window_ = std::make_unique<GameWindow>(def.window);
        if (!window_->ok()) {
            error_ = window_->error();
            return;
        }
        renderer = window_->renderer();
        engine::Log::Info(std::string("Drawing with SDL's ") + window_->rendererName() + " renderer");
    }
    text_ = std::make_unique<TextTextures>(renderer);
    drawer_ = std::make_unique<SceneDrawer>(renderer, art, *text_);
    if (offscreen_)
        drawer_->SetSoftwareTarget(nullptr, offscreen_->surface());
    else if (window_->isSoftware())
        drawer_->SetSoftwareTarget(window_->window(), nullptr);
    // A window shows its first frame first and gets the scene's other sprites ready meanwhile.
    drawer_->SetBackgroundRaster(window_ != nullptr);
    if (runtime_.audio()) {
        audio_ = std::make_unique<MixerAudioBackend>(synth);
        if (audio_->ok())
            engine::AudioBackend::SetCurrent(audio_.get());
        else
            audio_.reset();
    }
    engine::VideoAds::SetCurrent(&ads_);
    engine::Application::SetLinkOpener(&links_);
    engine::SceneManager::Current().SetLoadObserver(
        engine::SceneManager::LoadObserver::Bind<&FrontEnd::OnSceneLoaded>(this));
    // A file that could not be read is moved aside (the log says where): the player is told.
    if (!prefs_.Load()) notice_.Show(platform::Notice::kUnreadableSave);
    engine::Preferences::SetCurrent(&prefs_);
    RefreshScreenSize();
    if (watchOnly_) SetReplaySpeed(replaySpeed_);
}

FrontEnd::~FrontEnd() {
    auto& scenes = engine::SceneManager::Current();
    if (scenes.GetLoadObserver() == engine::SceneManager::LoadObserver::Bind<&FrontEnd::OnSceneLoaded>(this))
        scenes.SetLoadObserver(nullptr);
    engine::AudioBackend::SetCurrent(nullptr);
    engine::VideoAds::SetCurrent(nullptr);
    engine::Application::SetLinkOpener(nullptr);
    engine::Preferences::SetCurrent(nullptr);
}

void FrontEnd::RefreshScreenSize() {
    if (offscreen_) {
        width_ = offscreen_->width();
        height_ = offscreen_->height();
    } else if (window_) {
        window_->PixelSize(width_, height_);
    }
    if (watchOnly_) {
        // The replay sets the engine's screen; the picture is drawn at that size.
        width_ = engine::Screen::width();
        height_ = engine::Screen::height();
    } else if (width_ > 0 && height_ > 0) {
        engine::Screen::SetSize(width_, height_);
    }
    engine::CanvasScaler::FollowScreen();  // drawn at the new size before the next frame runs
}

int FrontEnd::FrameRate() const {
    return FramePacer::FramesPerSecond(engine::Application::targetFrameRate(), fallbackFrameRate_);
}

// The game's time goes in whole target frames (see WholeFrames); the hooks may replace it (a
// replay's recorded lengths).
float FrontEnd::NextFrameLength(float measured) {
    const int fps = FrameRate();
    return hooks_->FrameLength(unpaced_ ? 1.0f / static_cast<float>(fps) : wholeFrames_.Next(measured, fps));
}

void FrontEnd::SetPaused(bool paused, GameHooks& hooks) {
    if (paused == paused_) return;
    paused_ = paused;
    redraw_ = true;
    wholeFrames_.Restart();
    if (watchOnly_) {
        // A replay only stops and goes on: the game hears nothing of it.
        if (!paused) pacer_.Restart();
        return;
    }
    if (paused) {
        // Held fingers end with the pause; their releases come after it and are not touches.
        for (int finger = 0; finger <= InputTranslator::kKeyFinger; ++finger) engine::Input::QueueTouchUp(finger);
        input_.ReleaseAll();
        keys_.ReleaseAll();
        hooks.Pause();
    } else {
        hooks.Resume();
        pacer_.Restart();
    }
}

void FrontEnd::Apply(const InputAction& action, GameHooks& hooks) {
    using Kind = InputAction::Kind;
    switch (action.kind) {
        case Kind::None: break;
        case Kind::Quit: quit_ = true; break;
        case Kind::Redraw:
            RefreshScreenSize();
            redraw_ = true;
            break;
        case Kind::FocusLost:
        case Kind::Hidden:
            // Window managers hide and refocus a window while they map it: only a state that
            // still holds when the event is read counts.
            if (window_ && !(action.kind == Kind::Hidden ? window_->isHidden() : !window_->hasFocus())) break;
            // A bot run plays on (and its frame limit keeps counting); the store is still saved.
            if (playsUnfocused_) {
                if (!prefs_.Save()) engine::Log::Warning("The preferences were not saved");
                break;
            }
            [[fallthrough]];
        case Kind::Background:
            SetPaused(true, hooks);
            if (!prefs_.Save()) engine::Log::Warning("The preferences were not saved");
            break;
        case Kind::TogglePause: SetPaused(!paused_, hooks); break;
        case Kind::SaveRun: hooks.SaveRunRequested(); break;
        case Kind::Faster:
        case Kind::Slower:
            if (watchOnly_) SetReplaySpeed(action.kind == Kind::Faster ? replaySpeed_ * 2 : replaySpeed_ / 2);
            break;
        case Kind::TouchDown:
        case Kind::Tap:
        case Kind::TouchMove:
        case Kind::TouchUp:
            if (watchOnly_) {
                if (paused_ && (action.kind == Kind::TouchDown || action.kind == Kind::Tap)) SetPaused(false, hooks);
                break;
            }
            ApplyTouch(action, hooks);
            break;
    }
}

void FrontEnd::ApplyTouch(const InputAction& action, GameHooks& hooks) {
    using Kind = InputAction::Kind;
    const unsigned bit = action.finger >= 0 && action.finger < 32 ? 1u << action.finger : 0u;
    const engine::Vec2 screen{static_cast<float>(width_), static_cast<float>(height_)};
    switch (action.kind) {
        case Kind::TouchDown:
            if (paused_) {
                swallowed_ |= bit;  // the press that resumes is not a touch of the game
                SetPaused(false, hooks);
            } else if (ads_.PointerDown(action.position, screen)) {
                swallowed_ |= bit;
            } else {
                engine::Input::QueueTouchDown(action.finger, action.position);
            }
            break;
        case Kind::TouchMove:
            if (!(swallowed_ & bit)) engine::Input::QueueTouchMove(action.finger, action.position);
            break;
        case Kind::TouchUp:
            if (swallowed_ & bit) {
                swallowed_ &= ~bit;
                ads_.PointerUp(action.position, screen);
            } else {
                engine::Input::QueueTouchUp(action.finger);
            }
            break;
        case Kind::Tap:
            if (paused_) {
                SetPaused(false, hooks);
            } else if (!ads_.isShowing()) {
                engine::Input::QueueTouchDown(action.finger, action.position);
                engine::Input::QueueTouchUp(action.finger);
            }
            break;
        default: break;
    }
}

void FrontEnd::PollEvents(GameHooks& hooks) {
    WindowMetrics metrics;
    if (window_) {
        window_->PixelSize(metrics.pixelWidth, metrics.pixelHeight);
        window_->LogicalSize(metrics.logicalWidth, metrics.logicalHeight);
    } else {
        metrics = {width_, height_, width_, height_};
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!watchOnly_) ApplyKeyEvent(keys_, event);
        Apply(input_.Translate(event, metrics), hooks);
    }
}

void FrontEnd::DrawFrame() {
    drawer_->Prepare(width_, height_);
    RenderPrepared();
    look_.Forget();  // what this drew was not written down
}

bool FrontEnd::DrawFrameIfChanged() {
    drawer_->Prepare(width_, height_);
    look_.Begin();
    look_.Add(static_cast<std::uint64_t>(ads_.isShowing()) | static_cast<std::uint64_t>(paused_) << 1);
    platform::FrameLookPainter painter(look_);
    // The ad's backdrop covers the whole screen: what lies under it does not count.
    if (ads_.isShowing())
        platform::PaintAdOverlay(painter, ads_, width_, height_);
    else
        drawer_->Describe(look_);
    notice_.Paint(painter, width_, height_);
    if (paused_) platform::PaintPauseOverlay(painter, width_, height_, kPauseHint);
    if (redraw_) look_.Forget();
    redraw_ = false;
    if (look_.SameAsDrawn()) return false;
    RenderPrepared();
    look_.MarkDrawn();
    ++framesDrawn_;
    return true;
}

void FrontEnd::RenderPrepared() {
    SDL_Renderer* renderer = offscreen_ ? offscreen_->renderer() : window_->renderer();
    // Under the ad's opaque backdrop the scenes would not show.
    if (!ads_.isShowing()) drawer_->Render();
    if (ads_.isShowing()) DrawAdOverlay(renderer, *text_, ads_, width_, height_);
    if (notice_.visible()) DrawNotice(renderer, *text_, notice_, width_, height_);
    if (paused_) DrawPauseOverlay(renderer, *text_, width_, height_);
    if (ads_.isShowing() || paused_ || notice_.visible()) drawer_->Invalidate();
}

void FrontEnd::EndRun() {
    engine_.Quit();
    if (!prefs_.Save()) engine::Log::Warning("The preferences were not saved");
}

void FrontEnd::RunWindow(GameHooks& hooks, long frames) {
    if (!ok() || !window_) return;
    hooks_ = &hooks;
    pacer_.Restart();
    float delta = 1.0f / static_cast<float>(FrameRate());
    while (!quit_) {
        PollEvents(hooks);
        if (quit_) break;
        if (paused_ || (window_->isHidden() && !playsUnfocused_)) {
            // Nothing runs, so nothing on screen changes but for an event (the pause itself, an
            // exposure, a new size): then show the pause screen, and sleep until the next event.
            if (redraw_ && !window_->isHidden()) {
                RefreshScreenSize();
                if (DrawFrameIfChanged()) SDL_RenderPresent(window_->renderer());
            }
            SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
            pacer_.Restart();
            delta = 1.0f / static_cast<float>(FrameRate());
            continue;
        }
        RefreshScreenSize();
        if (!AdvanceFrames(hooks, delta, frames)) break;
        notice_.Advance(delta);  // real time, whatever length and number of game frames ran
        RefreshScreenSize();     // a replay sets its screen size frame by frame
        window_->SetVSync(!unpaced_ && engine::Application::vSyncCount() > 0);
        // A frame that looks like the one on screen is neither drawn nor presented.
        if (DrawFrameIfChanged()) {
            SDL_RenderPresent(window_->renderer());
            StartupTiming::FramePresented();
        }
        delta = unpaced_ ? 1.0f / static_cast<float>(FrameRate()) : pacer_.WaitForNextFrame(FrameRate());
        // The first frame makes every texture; its length is not the game's.
        if (framesRun_ == 1) delta = 1.0f / static_cast<float>(FrameRate());
    }
    EndRun();
}

bool FrontEnd::AdvanceFrames(GameHooks& hooks, float measured, long frames) {
    for (int i = 0; i < replaySpeed(); ++i) {
        if (!hooks.BeforeFrame(framesRun_)) return false;
        engine_.Frame(NextFrameLength(measured));
        hooks.AfterFrame(framesRun_);
        ++framesRun_;
        if (engine::Application::quitRequested() || (frames >= 0 && framesRun_ >= frames)) return false;
    }
    return true;
}

// The window's title says how fast a watched replay plays.
void FrontEnd::SetReplaySpeed(int speed) {
    replaySpeed_ = std::clamp(speed, 1, kMaxReplaySpeed);
    if (window_) window_->SetTitle(replaySpeed_ == 1 ? "Stepfall" : "Stepfall (replay x" + std::to_string(replaySpeed_) + ")");
}

bool FrontEnd::RunOffscreen(GameHooks& hooks, long frames, const std::string& pngPath) {
    if (!ok() || !offscreen_) return false;
    hooks_ = &hooks;
    for (long i = 0; i < frames && !quit_; ++i) {
        PollEvents(hooks);  // only an interrupt (Ctrl+C) arrives here
        if (!hooks.BeforeFrame(framesRun_)) break;
        engine_.Frame(hooks.FrameLength(1.0f / static_cast<float>(FrameRate())));
        notice_.Advance(1.0f / static_cast<float>(FrameRate()));
        hooks.AfterFrame(framesRun_);
        ++framesRun_;
        if (engine::Application::quitRequested()) break;
    }
    RefreshScreenSize();  // a replay may have set another screen since the start
    DrawFrame();
    StartupTiming::FramePresented();
    EndRun();
    if (!offscreen_->SavePng(pngPath)) {
        error_ = offscreen_->error();
        return false;
    }
    return true;
}

}  // namespace platform::sdl
