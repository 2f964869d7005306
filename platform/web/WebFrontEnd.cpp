#include "platform/web/WebFrontEnd.h"

#include <emscripten/html5.h>

#include <cmath>

#include "engine/ads/VideoAds.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/common/OverlayPainter.h"
#include "platform/web/Bridge.h"

namespace platform::web {
namespace {

constexpr const char* kCanvas = "#canvas";

// The overlays drawn with the page's canvas.
class CanvasPainter final : public platform::OverlayPainter {
public:
    void Fill(float x, float y, float w, float h, platform::Rgba c) override { sf_fill(x, y, w, h, c.r, c.g, c.b, c.a); }
    void Label(const char* text, float pixels, bool bold, platform::Rgba c, float x, float y) override {
        const int px = static_cast<int>(std::lround(pixels));
        const int length = static_cast<int>(std::char_traits<char>::length(text));
        const int packed = sf_text_size(text, length, px, bold ? 1 : 0);
        const auto w = static_cast<float>(packed / 65536), h = static_cast<float>(packed % 65536);
        sf_draw_text(text, length, px, bold ? 1 : 0, 1, w, h, std::round(x - 0.5f * w), std::round(y - 0.5f * h), w, h,
                     c.r, c.g, c.b, c.a);
    }
};

// The page's callbacks carry the front end as their user data.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* fe = static_cast<WebFrontEnd*>(user);
    WebAudioBackend::GestureSeen();
    const float ratio = fe->pixelRatio();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const float x = static_cast<float>(t.targetX) * ratio, y = static_cast<float>(t.targetY) * ratio;
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: fe->TouchDown(t.identifier, x, y); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: fe->TouchMove(t.identifier, x, y); break;
            default: fe->TouchUp(t.identifier); break;
        }
    }
    return EM_TRUE;  // no scrolling, no zoom, no mouse events made up from the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto* fe = static_cast<WebFrontEnd*>(user);
    if (e->button != 0) return EM_FALSE;
    const float ratio = fe->pixelRatio();
    const float x = static_cast<float>(e->targetX) * ratio, y = static_cast<float>(e->targetY) * ratio;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            WebAudioBackend::GestureSeen();
            fe->MouseDown(x, y);
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE: fe->MouseMove(x, y); break;
        default: fe->MouseUp(); break;
    }
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
    auto* fe = static_cast<WebFrontEnd*>(user);
    const platform::Key key = platform::KeyFromCode(e->code);
    if (key == platform::Key::Other) return EM_FALSE;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // A shortcut of the browser's stays the browser's; a release always counts.
    if (down && (e->ctrlKey || e->altKey || e->metaKey)) return EM_FALSE;
    if (down) WebAudioBackend::GestureSeen();
    fe->Key(key, down, e->repeat != 0);
    return EM_TRUE;  // no scrolling by arrows or Space, no page back by Backspace
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
    static_cast<WebFrontEnd*>(user)->KeysLost();
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    static_cast<WebFrontEnd*>(user)->PageHidden(e->hidden != 0);
    return EM_FALSE;
}

EM_BOOL OnAnimationFrame(double nowMs, void* user) { return static_cast<WebFrontEnd*>(user)->AnimationFrame(nowMs); }

}  // namespace

void WebFrontEnd::OnSceneLoaded(const std::string& name) {
    drawer_.SceneLoaded();
    hooks_->SceneLoaded(name);
}

WebFrontEnd::WebFrontEnd(const WebFrontEndDef& def, const engine::SpriteArtSource& art, const engine::ClipSynth& synth)
    : storage_(def.prefsKey),
      prefs_(storage_),
      audio_(synth),
      ads_(def.ads),
      drawer_(art),
      fallbackFrameRate_(def.fallbackFrameRate),
      escapePauses_(def.escapePauses),
      engine_(def.seed) {
    engine::AudioBackend::SetCurrent(&audio_);
    engine::VideoAds::SetCurrent(&ads_);
    engine::Application::SetLinkOpener(&links_);
    engine::Application::SetVibrator(&vibrator_);
    engine::SceneManager::Current().SetLoadObserver(
        engine::SceneManager::LoadObserver::Bind<&WebFrontEnd::OnSceneLoaded>(this));
    // A value that could not be read is moved aside (the log says where): the player is told.
    if (!prefs_.Load()) notice_.Show(platform::Notice::kUnreadableSave);
    engine::Preferences::SetCurrent(&prefs_);
    RefreshScreenSize();
}

WebFrontEnd::~WebFrontEnd() {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (scenes.GetLoadObserver() == engine::SceneManager::LoadObserver::Bind<&WebFrontEnd::OnSceneLoaded>(this))
        scenes.SetLoadObserver(nullptr);
    engine::AudioBackend::SetCurrent(nullptr);
    engine::VideoAds::SetCurrent(nullptr);
    engine::Application::SetLinkOpener(nullptr);
    engine::Application::SetVibrator(nullptr);
    KeepScreenOn(false);
    engine::Preferences::SetCurrent(nullptr);
}

void WebFrontEnd::Start() {
    void* self = this;
    emscripten_set_touchstart_callback(kCanvas, self, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, self, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, self, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, self, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, self, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, self, EM_FALSE, OnMouse);
    // Released anywhere: a press that leaves the canvas still ends.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnBlur);
    emscripten_set_visibilitychange_callback(self, EM_FALSE, OnVisibility);
    sf_listen_pagehide();
    clock_.Restart();
    emscripten_request_animation_frame_loop(OnAnimationFrame, self);
}

int WebFrontEnd::FrameRate() const {
    const int target = engine::Application::targetFrameRate();
    return target > 0 ? target : fallbackFrameRate_;
}

void WebFrontEnd::RefreshScreenSize() {
    int w = 0, h = 0;
    sf_canvas_fit(&w, &h);
    double cssW = 0.0, cssH = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    if (cssW > 0.0) pixelRatio_ = static_cast<float>(w / cssW);
    if (w > 0 && h > 0 && (w != width_ || h != height_)) {
        width_ = w;
        height_ = h;
        engine::Screen::SetSize(w, h);
        engine::CanvasScaler::FollowScreen();  // drawn at the new size before the next frame
        redraw_ = true;
    }
}

engine::Vec2 WebFrontEnd::EnginePixel(float x, float y) const { return {x, static_cast<float>(height_) - y}; }

void WebFrontEnd::TouchDown(long identifier, float x, float y) {
    if (fingers_.Number(identifier, false) >= 0) return;  // already down: a repeated start
    const int n = fingers_.Number(identifier, true);
    if (n >= 0) Down(n, EnginePixel(x, y));
}

void WebFrontEnd::TouchMove(long identifier, float x, float y) {
    const int n = fingers_.Number(identifier, false);
    if (n >= 0) Move(n, EnginePixel(x, y));
}

void WebFrontEnd::TouchUp(long identifier) {
    const int n = fingers_.Number(identifier, false);
    if (n < 0) return;
    const engine::Vec2 last = fingers_[n].data;
    fingers_.Release(n);
    Up(n, last);
}

void WebFrontEnd::MouseDown(float x, float y) {
    if (mouseHeld_) return;
    mouseHeld_ = true;
    Down(kMouseFinger, EnginePixel(x, y));
}

void WebFrontEnd::MouseMove(float x, float y) {
    if (mouseHeld_) Move(kMouseFinger, EnginePixel(x, y));
}

void WebFrontEnd::MouseUp() {
    if (!mouseHeld_) return;
    mouseHeld_ = false;
    Up(kMouseFinger, mouse_);
}

void WebFrontEnd::Key(platform::Key key, bool down, bool repeat) {
    // As on the desktop: the named axes and buttons first, then what the press does besides.
    keys_.OnKey(key, down, repeat);
    if (!down || repeat) return;
    switch (platform::CommandOf(key, escapePauses_)) {
        case platform::KeyCommand::TapLeft: KeyTap(false); break;
        case platform::KeyCommand::TapRight: KeyTap(true); break;
        case platform::KeyCommand::TogglePause: TogglePause(); break;
        case platform::KeyCommand::None: break;
    }
}

void WebFrontEnd::KeyTap(bool right) {
    const engine::Vec2 pixel{static_cast<float>(width_) * (right ? 0.75f : 0.25f), static_cast<float>(height_) * 0.5f};
    if (paused_) {
        SetPaused(false, false);
    } else if (!ads_.isShowing()) {
        hooks_->TouchQueued();
        engine::Input::QueueTouchDown(kKeyFinger, pixel);
        engine::Input::QueueTouchUp(kKeyFinger);
    }
}

void WebFrontEnd::Down(int finger, engine::Vec2 pixel) {
    const unsigned bit = 1u << finger;
    const engine::Vec2 screen{static_cast<float>(width_), static_cast<float>(height_)};
    if (finger == kMouseFinger) mouse_ = pixel;
    else fingers_[finger].data = pixel;
    if (paused_) {
        swallowed_ |= bit;  // the press that resumes is not a touch of the game
        SetPaused(false, false);
    } else if (ads_.PointerDown(pixel, screen)) {
        swallowed_ |= bit;
    } else {
        hooks_->TouchQueued();
        engine::Input::QueueTouchDown(finger, pixel);
    }
}

void WebFrontEnd::Move(int finger, engine::Vec2 pixel) {
    if (finger == kMouseFinger) mouse_ = pixel;
    else fingers_[finger].data = pixel;
    if (!(swallowed_ & (1u << finger))) engine::Input::QueueTouchMove(finger, pixel);
}

void WebFrontEnd::Up(int finger, engine::Vec2 pixel) {
    const unsigned bit = 1u << finger;
    if (swallowed_ & bit) {
        swallowed_ &= ~bit;
        ads_.PointerUp(pixel, {static_cast<float>(width_), static_cast<float>(height_)});
    } else {
        engine::Input::QueueTouchUp(finger);
    }
}

void WebFrontEnd::SetPaused(bool paused, bool byHiding) {
    if (paused == paused_) return;
    paused_ = paused;
    pausedByHiding_ = paused && byHiding;
    redraw_ = true;
    if (paused) {
        // Held fingers end with the pause; their releases come after it and are not touches.
        for (int finger = 0; finger <= kKeyFinger; ++finger) engine::Input::QueueTouchUp(finger);
        for (int finger = 0; finger <= kMaxFingers; ++finger)
            if (finger == kMouseFinger ? mouseHeld_ : fingers_[finger].used)
                swallowed_ |= 1u << finger;
        keys_.ReleaseAll();
        hooks_->Pause();
    } else {
        hooks_->Resume();
        clock_.Restart();
    }
}

void WebFrontEnd::Save() {
    if (!prefs_.Save()) engine::Log::Warning("The preferences were not saved");
}

void WebFrontEnd::PageHidden(bool hidden) {
    hidden_ = hidden;
    WebAudioBackend::SetSuspended(hidden);
    if (hidden) {
        if (!paused_) SetPaused(true, true);
        Save();
    } else if (paused_ && pausedByHiding_) {
        SetPaused(false, false);
    }
    redraw_ = true;
}

void WebFrontEnd::PageLeft() {
    if (!paused_) SetPaused(true, true);
    Save();
}

void WebFrontEnd::Draw() {
    drawer_.Draw(width_, height_);
    if (ads_.isShowing() || paused_ || notice_.visible()) {
        CanvasPainter painter;
        if (ads_.isShowing()) platform::PaintAdOverlay(painter, ads_, width_, height_);
        notice_.Paint(painter, width_, height_);
        if (paused_) platform::PaintPauseOverlay(painter, width_, height_, "Tap or press P to continue");
    }
    sf_frame_end();
}

void WebFrontEnd::KeepScreenOn(bool on) {
    if (on == screenKeptOn_) return;
    screenKeptOn_ = on;
    sf_wake_lock(on ? 1 : 0);
}

bool WebFrontEnd::AnimationFrame(double nowMs) {
    // Awake while the game asks for it (a run in play), never while paused, hidden or over.
    KeepScreenOn(!quit_ && !paused_ && !hidden_ && engine::Application::keepScreenOn());
    if (quit_) return false;
    if (paused_ || hidden_) {
        if (redraw_ && !hidden_) {
            RefreshScreenSize();
            Draw();
        }
        redraw_ = false;
        clock_.Restart();
        return true;
    }
    const double delta = clock_.Tick(nowMs, FrameRate());
    if (delta < 0.0) return true;
    RefreshScreenSize();
    bool quit = !hooks_->BeforeFrame(framesRun_);
    const double start = sf_now_ms();
    if (!quit) {
        engine_.Frame(static_cast<float>(delta));
        notice_.Advance(static_cast<float>(delta));
        hooks_->AfterFrame(framesRun_);
        ++framesRun_;
        quit = engine::Application::quitRequested();
    }
    if (quit) {
        // The game is over for good: the quit notification, the last save; the page stays as it is.
        quit_ = true;
        KeepScreenOn(false);
        engine_.Quit();
        Save();
        return false;
    }
    const double drawStart = sf_now_ms();
    Draw();
    sf_frame_drawn(static_cast<double>(framesRun_), drawStart - start, sf_now_ms() - drawStart);
    redraw_ = false;
    // The first frame rasterizes every sprite; its length is not the game's.
    if (framesRun_ == 1) clock_.Restart();
    return true;
}

}  // namespace platform::web
