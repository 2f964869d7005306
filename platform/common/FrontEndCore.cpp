#include "platform/common/FrontEndCore.h"

#include <algorithm>

#include "engine/ads/VideoAds.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/common/FrameStep.h"

namespace platform {

using Observer = engine::SceneManager::LoadObserver;

FrontEndCore::FrontEndCore(const FrontEndCoreDef& def, const FrontEndBackends& backends)
    : prefs_(backends.prefs),
      ads_(def.ads),
      pauseHint_(def.pauseHint),
      escapePauses_(def.escapePauses),
      playsUnfocused_(def.playsUnfocused),
      watchOnly_(def.watchOnly) {
    SetSpeed(def.speed);
    if (backends.audio) engine::AudioBackend::SetCurrent(backends.audio);
    engine::VideoAds::SetCurrent(&ads_);
    engine::Application::SetLinkOpener(backends.links);
    engine::SceneManager::Current().SetLoadObserver(Observer::Bind<&FrontEndCore::OnSceneLoaded>(this));
    // What could not be read was moved aside (the log says where): the player is told.
    if (!prefs_.Load()) notice_.Show(Notice::kUnreadableSave, engine::Time::realtimeSinceStartup());
    engine::Preferences::SetCurrent(&prefs_);
}

FrontEndCore::~FrontEndCore() {
    auto& scenes = engine::SceneManager::Current();
    if (scenes.GetLoadObserver() == Observer::Bind<&FrontEndCore::OnSceneLoaded>(this)) scenes.SetLoadObserver(nullptr);
    engine::AudioBackend::SetCurrent(nullptr);
    engine::VideoAds::SetCurrent(nullptr);
    engine::Application::SetLinkOpener(nullptr);
    engine::Preferences::SetCurrent(nullptr);
}

void FrontEndCore::OnSceneLoaded(const std::string& name) {
    if (view_) view_->SceneLoaded();
    hooks_->SceneLoaded(name);
}

void FrontEndCore::SetScreenSize(int width, int height) {
    if (watchOnly_) {
        // The replay sets the engine's screen; the picture is drawn at that size.
        width = engine::Screen::width();
        height = engine::Screen::height();
    } else if (width > 0 && height > 0 && (width != engine::Screen::width() || height != engine::Screen::height())) {
        engine::Screen::SetSize(width, height);
    }
    if (width != width_ || height != height_) redraw_ = true;
    width_ = width;
    height_ = height;
    engine::CanvasScaler::FollowScreen();  // drawn at the new size before the next frame runs
}

void FrontEndCore::SetSpeed(int speed) { speed_ = std::clamp(speed, 1, kMaxSpeed); }

bool FrontEndCore::TakeRedraw() {
    const bool redraw = redraw_;
    redraw_ = false;
    return redraw;
}

void FrontEndCore::MouseDown(engine::Vec2 pixel) {
    if (mouseHeld_) return;
    mouseHeld_ = true;
    Down(kMouseFinger, pixel);
}

void FrontEndCore::MouseMove(engine::Vec2 pixel) {
    if (mouseHeld_) Move(kMouseFinger, pixel);
}

void FrontEndCore::MouseUp(engine::Vec2 pixel) {
    if (!mouseHeld_) return;
    mouseHeld_ = false;
    Up(kMouseFinger, pixel);
}

void FrontEndCore::FingerDown(std::int64_t id, engine::Vec2 pixel) {
    if (fingers_.Number(id, false) >= 0) return;  // already down: a repeated start
    const int n = fingers_.Number(id, true);
    if (n >= 0) Down(n, pixel);  // more fingers than touches: ignored
}

void FrontEndCore::FingerMove(std::int64_t id, engine::Vec2 pixel) {
    const int n = fingers_.Number(id, false);
    if (n >= 0) Move(n, pixel);
}

void FrontEndCore::FingerUp(std::int64_t id, engine::Vec2 pixel) {
    const int n = fingers_.Number(id, false);
    if (n < 0) return;
    fingers_.Release(n);
    Up(n, pixel);
}

void FrontEndCore::Down(int finger, engine::Vec2 pixel) {
    const unsigned bit = 1u << finger;
    if (watchOnly_) {
        if (paused_) SetPaused(false);  // a tap goes on watching
        return;
    }
    if (paused_) {
        swallowed_ |= bit;  // the press that resumes is not a touch of the game
        SetPaused(false);
    } else if (ads_.PointerDown(pixel, Screen())) {
        swallowed_ |= bit;
    } else {
        engine::Input::QueueTouchDown(finger, pixel);
    }
}

void FrontEndCore::Move(int finger, engine::Vec2 pixel) {
    if (!watchOnly_ && !(swallowed_ & (1u << finger))) engine::Input::QueueTouchMove(finger, pixel);
}

void FrontEndCore::Up(int finger, engine::Vec2 pixel) {
    if (watchOnly_) return;
    const unsigned bit = 1u << finger;
    if (swallowed_ & bit) {
        swallowed_ &= ~bit;
        ads_.PointerUp(pixel, Screen());
    } else {
        engine::Input::QueueTouchUp(finger);
    }
}

void FrontEndCore::Key(platform::Key key, bool down, bool repeat) {
    // The named axes and buttons first, then what the press does besides.
    if (!watchOnly_) keys_.OnKey(key, down, repeat);
    if (!down || repeat) return;
    switch (CommandOf(key, escapePauses_)) {
        case KeyCommand::TapLeft: KeyTap(false); break;
        case KeyCommand::TapRight: KeyTap(true); break;
        case KeyCommand::TogglePause: TogglePause(); break;
        case KeyCommand::None: break;
    }
}

void FrontEndCore::KeyTap(bool right) {
    if (paused_) {
        SetPaused(false);
    } else if (!watchOnly_ && !ads_.isShowing()) {
        const engine::Vec2 pixel{static_cast<float>(width_) * (right ? 0.75f : 0.25f), static_cast<float>(height_) * 0.5f};
        engine::Input::QueueTouchDown(kKeyFinger, pixel);
        engine::Input::QueueTouchUp(kKeyFinger);
    }
}

bool FrontEndCore::Held(int finger) const {
    if (finger == kMouseFinger) return mouseHeld_;
    return fingers_[finger].used;
}

void FrontEndCore::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    redraw_ = true;
    if (watchOnly_) return;  // a replay only stops and goes on: the game hears nothing of it
    if (paused) {
        // Held fingers end with the pause; what they do until they lift is not a touch.
        for (int finger = 0; finger <= kKeyFinger; ++finger) engine::Input::QueueTouchUp(finger);
        for (int finger = 0; finger <= kMaxFingers; ++finger)
            if (Held(finger)) swallowed_ |= 1u << finger;
        keys_.ReleaseAll();
    }
    TellGame();
}

void FrontEndCore::TellGame() {
    const bool pause = paused_ || adCovers_;
    if (watchOnly_ || pause == gamePaused_) return;
    gamePaused_ = pause;
    if (pause)
        hooks_->Pause();
    else
        hooks_->Resume();
}

void FrontEndCore::StepHooks::AfterFrame(long frame) {
    core_.hooks_->AfterFrame(frame);
    core_.adCovers_ = core_.ads_.isShowing();
    core_.TellGame();
}

void FrontEndCore::FocusLost() {
    // A bot run plays on (and its frame limit keeps counting); the store is still saved.
    if (!playsUnfocused_) SetPaused(true);
    Save();
}

void FrontEndCore::WentToBackground() {
    SetPaused(true);
    Save();
}

// Shown again, the page stays paused and says so until a tap or P, as the window does after
// it lost the focus: a player who looked away is not caught out.
void FrontEndCore::PageHidden(bool hidden) {
    hidden_ = hidden;
    if (hidden) FocusLost();
    redraw_ = true;
}

void FrontEndCore::PageLeft() { WentToBackground(); }

void FrontEndCore::PaintOverlays(OverlayPainter& painter) const {
    if (ads_.isShowing()) PaintAdOverlay(painter, ads_, width_, height_);
    notice_.Paint(painter, width_, height_, engine::Time::realtimeSinceStartup());
    if (paused_) PaintPauseOverlay(painter, width_, height_, pauseHint_);
}

const char* FrontEndCore::notice() const { return notice_.TextAt(engine::Time::realtimeSinceStartup()); }

void FrontEndCore::Save() {
    if (!prefs_.Save()) engine::Log::Warning("The preferences were not saved");
}

}  // namespace platform
