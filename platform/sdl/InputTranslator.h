#pragma once
#include <SDL.h>

#include <cstdint>

#include "engine/math/Vec2.h"
#include "platform/common/KeyAxes.h"

namespace platform::sdl {

// One thing the player or the system did, as SDL reported it.
struct InputAction {
    enum class Kind {
        None,
        MouseDown,    // the left mouse button went down at `position`
        MouseMove,    // the mouse moved to `position`
        MouseUp,      // the left mouse button went up at `position`
        FingerDown,   // finger `finger` (SDL's id) went down at `position`
        FingerMove,   // it moved to `position`
        FingerUp,     // it went up at `position`
        Key,          // `key` went down (`down`; `repeat`: held) or up
        SaveRun,      // F5: keep the run played so far as a replay file
        Faster,       // + or =: a replay being watched plays twice as fast (Up too, as a Key)
        Slower,       // -: half as fast (Down too, as a Key)
        FocusLost,    // the window lost the keyboard focus
        Hidden,       // the window was minimised or hidden
        Background,   // the application went to the background
        Redraw,       // the window needs drawing again (shown, exposed, resized)
        Quit,         // the window closed or the process was asked to end
    };
    Kind kind = Kind::None;
    std::int64_t finger = 0;
    engine::Vec2 position;  // engine pixels: origin bottom-left, y up
    platform::Key key = platform::Key::Other;
    bool down = false;
    bool repeat = false;
};

// The window's size in pixels (the engine's screen) and in window coordinates (mouse events).
struct WindowMetrics {
    int pixelWidth = 540;
    int pixelHeight = 960;
    int logicalWidth = 540;
    int logicalHeight = 960;
};

// Turns SDL events into what the front-end core takes, reading each physical press from one
// source only: SDL's copies are dropped (mouse events made from fingers, which ==
// SDL_TOUCH_MOUSEID, and finger events made from the mouse, touchId == SDL_MOUSE_TOUCHID).
// Positions are drawable pixels with y flipped: a finger's normalised position scaled, the
// mouse's window coordinates scaled to the drawable (they differ on high-density screens).
InputAction Translate(const SDL_Event& event, const WindowMetrics& window);

}  // namespace platform::sdl
