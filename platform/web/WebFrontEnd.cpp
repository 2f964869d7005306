/*
 * Connects the page's events and canvas to the front-end core. Listen registers the callbacks
 * below with the front end as their user data; they turn page positions into engine pixels and
 * pass them to the core. RefreshScreenSize sets the core's screen size and, outside a replay, the
 * pixel ratio that this conversion uses, so the two must be refreshed together. For a frame,
 * DrawIfChanged draws the scenes and then the overlays, and Present ends it.
 */
#include "platform/web/WebFrontEnd.h"

#include <emscripten/html5.h>

#include <cmath>

#include "engine/platform/Application.h"
#include "platform/common/OverlayPainter.h"
#include "platform/web/Bridge.h"

namespace platform::web {
namespace {

constexpr const char* kCanvas = "#canvas";

// The overlays drawn with the page's canvas.
class CanvasPainter final : public platform::OverlayPainter {
public:
    void Fill(float x, float y, float w, float h, platform::Rgba c) override { sf_fill(x, y, w, h, c.r, c.g, c.b, c.a); }
    // Centres the text on (x, y): it is measured first, then half its size is taken off. A text of
    // 100 by 20 at (200, 50) starts at (150, 40). The measuring call packs width and height into
    // one int, width in the upper 16 bits.
    void Label(const char* text, float pixels, bool bold, platform::Rgba c, float x, float y) override {
        const int px = static_cast<int>(std::lround(pixels));
        const int length = static_cast<int>(std::char_traits<char>::length(text));
        const int packed = sf_text_size(text, length, px, bold ? 1 : 0);
        const auto w = static_cast<float>(packed / 65536), h = static_cast<float>(packed % 65536);
        sf_draw_text(text, length, px, bold ? 1 : 0, 1, w, h, std::round(x - 0.5f * w), std::round(y - 0.5f * h), w, h,
                     c.r, c.g, c.b, c.a);
    }
};

// Listen passes `this` as the user pointer, and the front end can be neither copied nor moved, so
// the address stays right.
WebFrontEnd& FrontEndOf(void* user) { return *static_cast<WebFrontEnd*>(user); }

// A canvas position (CSS pixels, origin top left) as engine pixels (origin bottom left).
engine::Vec2 EnginePixel(WebFrontEnd& fe, long x, long y) {
    // With a ratio of 2 and a screen 1600 high, CSS (50, 100) becomes (100, 1400). The ratio is
    // applied before the flip because the core's height is in device pixels.
    const float ratio = fe.pixelRatio();
    return {static_cast<float>(x) * ratio,
            static_cast<float>(fe.core().height()) - static_cast<float>(y) * ratio};
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    WebFrontEnd& fe = FrontEndOf(user);
    WebAudioBackend::GestureSeen();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that merely rest on the screen; the changed ones are those
        // this event is about.
        if (!t.isChanged) continue;
        const engine::Vec2 pixel = EnginePixel(fe, t.targetX, t.targetY);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: fe.core().FingerDown(t.identifier, pixel); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: fe.core().FingerMove(t.identifier, pixel); break;
            // A cancelled touch ends like a lifted one, so no finger stays down in the core.
            default: fe.core().FingerUp(t.identifier, pixel); break;
        }
    }
    return EM_TRUE;  // no scrolling, no zoom, no mouse events made up from the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    WebFrontEnd& fe = FrontEndOf(user);
    // Just the main button counts. Browsers report button 0 for a move as well, so moves pass.
    if (e->button != 0) return EM_FALSE;
    const engine::Vec2 pixel = EnginePixel(fe, e->targetX, e->targetY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            WebAudioBackend::GestureSeen();
            fe.core().MouseDown(pixel);
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE: fe.core().MouseMove(pixel); break;
        default: fe.core().MouseUp(pixel); break;
    }
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
    // The code names the physical key, so the keyboard's layout does not matter.
    const platform::Key key = platform::KeyFromCode(e->code);
    if (key == platform::Key::Other) return EM_FALSE;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // A shortcut of the browser's stays the browser's; a release always counts.
    if (down && (e->ctrlKey || e->altKey || e->metaKey)) return EM_FALSE;
    if (down) WebAudioBackend::GestureSeen();
    FrontEndOf(user).core().Key(key, down, e->repeat != 0);
    return EM_TRUE;  // no scrolling by arrows or Space, no page back by Backspace
}

// A key released while another window has the focus sends no keyup here, so the core is told that
// the held keys are lost.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
    FrontEndOf(user).core().KeysLost();
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    FrontEndOf(user).PageHidden(e->hidden != 0);
    return EM_FALSE;
}

}  // namespace

// Members are built in the order the class declares them, so both stores exist before prefs_ binds
// to one, and core_ comes after all it refers to. The cast gives both branches of the choice one
// type. The size is set at the end, so the core has one before the first frame.
WebFrontEnd::WebFrontEnd(const WebFrontEndDef& def, const engine::SpriteArtSource& art, const engine::ClipSynth& synth)
    : storage_(def.prefsKey),
      prefs_(def.core.watchOnly ? static_cast<engine::PrefsStorage&>(memory_) : storage_),
      audio_(synth),
      drawer_(art),
      core_(def.core, {prefs_, &audio_, &links_}) {
    core_.SetView(this);
    engine::Application::SetVibrator(&vibrator_);
    RefreshScreenSize();
}

WebFrontEnd::~WebFrontEnd() {
    // The engine holds a pointer to a member of this object, so it is cleared before that member
    // goes.
    engine::Application::SetVibrator(nullptr);
    KeepScreenOn(false);
}

void WebFrontEnd::KeepScreenOn(bool on) {
    if (on == screenKeptOn_) return;
    screenKeptOn_ = on;
    sf_wake_lock(on ? 1 : 0);
}

void WebFrontEnd::Listen() {
    void* self = this;
    emscripten_set_touchstart_callback(kCanvas, self, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, self, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, self, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, self, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, self, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, self, EM_FALSE, OnMouse);
    // Released anywhere: a press that leaves the canvas still ends.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnMouse);
    // Keys are taken from the window, so they arrive without the canvas having the focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnBlur);
    emscripten_set_visibilitychange_callback(self, EM_FALSE, OnVisibility);
    sf_listen_pagehide();
}

void WebFrontEnd::RefreshScreenSize(int framesPerSecond) {
    if (core_.watchOnly()) {
        // The replay sets the engine's screen: the canvas takes its size, the page its shape.
        core_.SetScreenSize(0, 0);
        // Passed on only when it changes, since setting a canvas's size also clears it.
        if (core_.width() != canvasWidth_ || core_.height() != canvasHeight_) {
            canvasWidth_ = core_.width();
            canvasHeight_ = core_.height();
            sf_canvas_size(canvasWidth_, canvasHeight_);
        }
        return;
    }
    int w = 0, h = 0;
    sf_canvas_fit(&w, &h, framesPerSecond);
    double cssW = 0.0, cssH = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    // A canvas 1080 pixels wide shown at 360 CSS pixels gives 3. When the page reports no width,
    // the last ratio stays and nothing is divided by zero.
    if (cssW > 0.0) pixelRatio_ = static_cast<float>(w / cssW);
    core_.SetScreenSize(w, h);
}

void WebFrontEnd::PageHidden(bool hidden) {
    WebAudioBackend::SetSuspended(hidden);
    core_.PageHidden(hidden);
}

bool WebFrontEnd::DrawIfChanged() {
    if (core_.watchOnly()) RefreshScreenSize();  // the replay may have changed the screen in the frame
    // Takes the pending redraw request without looking at the answer: the canvas is repainted
    // either way.
    core_.TakeRedraw();
    drawStartMs_ = sf_now_ms();
    drawer_.Draw(core_.width(), core_.height());
    // Painted after the scenes, so that the overlays lie on top of them.
    if (core_.adShowing() || core_.paused() || core_.notice()) {
        CanvasPainter painter;
        core_.PaintOverlays(painter);
    }
    return true;
}

// Ends the frame that the drawer began, so it belongs after DrawIfChanged.
void WebFrontEnd::Present() { sf_frame_end(); }

}  // namespace platform::web
