#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

namespace detail {
struct InputFrame;
}

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are pixels, origin bottom-left, y up.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

// The screen in pixels; set by the backend (window size, or the headless setting). Part of the
// running engine's state: a new engine starts at 1080x1920 until its backend sets the size.
class Screen {
public:
    // The size, part of the engine's state.
    struct State {
        int width = 1080;
        int height = 1920;
    };

    static int width() { return Current().width; }
    static int height() { return Current().height; }
    static void SetSize(int width, int height) { Current() = {width, height}; }

    // The answering state's size, as engine/detail/EngineState.cpp points it whenever another
    // state starts answering. Read on every visibility test, so one load rather than a call.
    static void Follow(State* size) { s_current = size; }

private:
    static State& Current() {
        State* size = s_current;
        return size ? *size : FirstUse();
    }
    static State& FirstUse();  // before any state answered: makes the dormant one
    static inline State* s_current = nullptr;
};
// Hears, in order, what a backend queues or sets for the next frame (a recorder of the
// player's input). The engine's own re-queueing (an up held over to the next frame) is not told.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void TouchDown(int /*fingerId*/, Vec2 /*position*/) {}
    virtual void TouchMove(int /*fingerId*/, Vec2 /*position*/) {}
    virtual void TouchUp(int /*fingerId*/) {}
    virtual void AxisSet(std::string_view /*name*/, float /*value*/) {}
    virtual void ButtonDown(std::string_view /*name*/) {}
    virtual void ButtonUp(std::string_view /*name*/) {}
};

// The current touches, named axes and buttons. Backends and tests queue what happened;
// the engine applies it at the start of each frame, so a touch that went down before a frame
// is in its Began phase for exactly that frame.
class Input {
public:
    // The touch a front end gives a key's tap: the game's touch input reads it as any touch, but
    // it never presses a UI control (UIInput passes it by), so a key cannot spend what a button
    // would.
    static constexpr int kKeyTapFinger = 11;

    static int touchCount() { return static_cast<int>(S().touches.size()); }
    static const Touch& GetTouch(int index) { return S().touches[static_cast<std::size_t>(index)]; }
    static const std::vector<Touch>& touches() { return S().touches; }

    static float GetAxis(std::string_view name);
    static bool GetButtonDown(std::string_view name);  // pressed in this frame
    static bool GetButton(std::string_view name);      // held

    // Backend side: queue events for the next frame.
    static void QueueTouchDown(int fingerId, Vec2 position);
    static void QueueTouchMove(int fingerId, Vec2 position);
    static void QueueTouchUp(int fingerId);
    static void SetAxis(std::string_view name, float value);  // held within -1 .. 1 (NaN reads as 0)
    static void QueueButtonDown(std::string_view name);
    static void QueueButtonUp(std::string_view name);
    // The observer of the calls above (one at a time; null for none). Part of the engine's
    // state: a new engine starts without one.
    static void SetObserver(InputObserver* observer) { S().observer = observer; }

private:
    friend struct detail::InputFrame;
    struct Event {
        enum class Kind { Down, Move, Up, ButtonDown, ButtonUp } kind;
        int fingerId;
        Vec2 position;
        std::string button;
    };
    struct Axis {
        std::string name;
        float value;
    };
    struct Button {
        std::string name;
        bool held;
        bool down;
    };
    static Touch* Find(int fingerId);
    static Button& ButtonNamed(std::string_view name);

public:
    // What the input holds between frames, part of the engine's state.
    struct State {
        std::vector<Touch> touches;
        std::vector<Event> queued;
        std::vector<int> queuedNextFrame;
        std::vector<Axis> axes;
        std::vector<Button> buttons;
        InputObserver* observer = nullptr;
    };

private:
    static State& S();  // the running engine's (engine/detail/EngineState.h)
};

namespace detail {
// Ends last frame's phases and applies the queued events (frame step 1).
struct InputFrame {
    static void Begin();
    // Forgets every touch, axis, button and queued event (a new engine starts without them).
    static void Reset();
};
}  // namespace detail

}  // namespace engine
