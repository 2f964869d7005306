#pragma once
#include <SDL.h>

#include <cstdint>

#include "engine/math/Vec2.h"
#include "platform/common/FingerSlots.h"

namespace platform::sdl {

// One thing the player did, as the front end acts on it.
struct InputAction {
    enum class Kind {
        None,
        TouchDown,    // finger `finger` went down at `position`
        TouchMove,    // it moved to `position`
        TouchUp,      // it went up at `position`
        Tap,          // a key stands for a tap at `position` (down now, up at once)
        TogglePause,  // P or Escape
        SaveRun,      // F5: keep the run played so far as a replay file
        Faster,       // Up, + or =: a replay being watched plays twice as fast
        Slower,       // Down or -: half as fast
        FocusLost,    // the window lost the keyboard focus
        Hidden,       // the window was minimised or hidden
        Background,   // the application went to the background
        Redraw,       // the window needs drawing again (shown, exposed, resized)
        Quit,         // the window closed or the process was asked to end
    };
    Kind kind = Kind::None;
    int finger = 0;
    engine::Vec2 position;  // engine pixels: origin bottom-left, y up
};

// The window's size in pixels (the engine's screen) and in window coordinates (mouse events).
struct WindowMetrics {
    int pixelWidth = 540;
    int pixelHeight = 960;
    int logicalWidth = 540;
    int logicalHeight = 960;
};

// Turns SDL events into touches and front-end actions, reading each physical press from one
// source only: the left mouse button is touch 0; a finger is a touch numbered from 1 up, its
// normalised position scaled to pixels with y flipped. SDL's copies are dropped: mouse events
// made from fingers (which == SDL_TOUCH_MOUSEID) and finger events made from the mouse
// (touchId == SDL_MOUSE_TOUCHID). Left/A and Right/D are taps in the middle of the left and
// right quarters of the screen (key repeats ignored); P and Escape toggle the pause (Escape
// only while `escapePauses`: a game whose menus take Escape for "back" turns it off). Up, +
// and = ask for a faster replay, Down and - for a slower one (only a watched replay listens).
class InputTranslator {
public:
    bool escapePauses = true;

    static constexpr int kMouseFinger = 0;
    static constexpr int kMaxFingers = FingerSlots<SDL_FingerID>::kCount;
    static constexpr int kKeyFinger = kMaxFingers + 1;  // the finger a key tap uses

    // What `event` means; Kind::None for events the front end ignores.
    InputAction Translate(const SDL_Event& event, const WindowMetrics& window);
    // Forgets held fingers and the mouse button (after a pause ended the touches).
    void ReleaseAll();
    bool mouseHeld() const { return mouseHeld_; }

private:
    static engine::Vec2 MousePixel(int x, int y, const WindowMetrics& window);

    FingerSlots<SDL_FingerID> fingers_;
    bool mouseHeld_ = false;
};

}  // namespace platform::sdl
