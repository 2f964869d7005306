/*
 * Keeps the touches, axes and buttons that the game reads, all held in the running engine's state.
 * Touch and button calls only append to a queue; Begin drains it once per frame, in arrival order,
 * into the touch and button lists that the getters read. Axes skip the queue, so a set value is
 * readable at once and stays until it is set again. Begin must run once before each frame's reads,
 * since it also ends the one-frame phases and presses of the frame before.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/detail/EngineState.h"

namespace engine {

Screen::State& Screen::FirstUse() { return detail::State().screen; }

Input::State& Input::S() { return detail::State().input; }

// The pointer goes into the touches vector, so adding or erasing a touch invalidates it. Null
// means the finger has no touch.
Touch* Input::Find(int fingerId) {
    for (auto& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Adds an unknown name as a released button, so the reference is always usable, but only until the
// next new name makes the vector grow. The getters search for themselves and so never add a name.
Input::Button& Input::ButtonNamed(std::string_view name) {
    for (auto& b : S().buttons)
        if (b.name == name) return b;
    S().buttons.push_back({std::string(name), false, false});
    return S().buttons.back();
}

float Input::GetAxis(std::string_view name) {
    for (const auto& a : S().axes)
        if (a.name == name) return a.value;
    return 0.0f;
}

bool Input::GetButtonDown(std::string_view name) {
    for (const auto& b : S().buttons)
        if (b.name == name) return b.down;
    return false;
}

bool Input::GetButton(std::string_view name) {
    for (const auto& b : S().buttons)
        if (b.name == name) return b.held;
    return false;
}

void Input::QueueTouchDown(int fingerId, Vec2 position) {
    if (S().observer) S().observer->TouchDown(fingerId, position);
    S().queued.push_back({Event::Kind::Down, fingerId, position, {}});
}
void Input::QueueTouchMove(int fingerId, Vec2 position) {
    if (S().observer) S().observer->TouchMove(fingerId, position);
    S().queued.push_back({Event::Kind::Move, fingerId, position, {}});
}
void Input::QueueTouchUp(int fingerId) {
    if (S().observer) S().observer->TouchUp(fingerId);
    S().queued.push_back({Event::Kind::Up, fingerId, {}, {}});
}

// Both comparisons are false for NaN, which therefore falls through to 0; 3e38 becomes 1 and -5
// becomes -1. The observer is told the limited value, not the one passed in.
void Input::SetAxis(std::string_view name, float value) {
    // An axis is -1 .. 1 whoever sets it: the game multiplies it into speeds and forces, so a
    // stray 3e38 (or a NaN) from a script would reach the physics as infinity.
    value = value >= -1.0f ? std::min(value, 1.0f) : (value < -1.0f ? -1.0f : 0.0f);
    if (S().observer) S().observer->AxisSet(name, value);
    for (auto& a : S().axes)
        if (a.name == name) {
            a.value = value;
            return;
        }
    S().axes.push_back({std::string(name), value});
}

void Input::QueueButtonDown(std::string_view name) {
    if (S().observer) S().observer->ButtonDown(name);
    S().queued.push_back({Event::Kind::ButtonDown, 0, {}, std::string(name)});
}
void Input::QueueButtonUp(std::string_view name) {
    if (S().observer) S().observer->ButtonUp(name);
    S().queued.push_back({Event::Kind::ButtonUp, 0, {}, std::string(name)});
}

void detail::InputFrame::Begin() {
    using Event = Input::Event;
    using Button = Input::Button;
    auto S = [] () -> Input::State& { return Input::S(); };
    auto Find = [](int id) { return Input::Find(id); };
    auto ButtonNamed = [](std::string_view n) -> Button& { return Input::ButtonNamed(n); };
    // Held over to the next frame without telling the observer: it is the engine's, not input.
    auto QueueTouchUp = [](int id) { Input::S().queued.push_back({Event::Kind::Up, id, {}, {}}); };
    // Touches that ended last frame leave; the others rest until moved again.
    S().touches.erase(std::remove_if(S().touches.begin(), S().touches.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   S().touches.end());
    for (auto& t : S().touches) t.phase = TouchPhase::Stationary;
    for (auto& b : S().buttons) b.down = false;

    // Nothing in this loop may append to the queue it walks, as growth would invalidate the
    // iteration; held-over ups therefore collect in queuedNextFrame.
    for (const auto& e : S().queued) {
        switch (e.kind) {
            case Event::Kind::Down:
                if (Touch* t = Find(e.fingerId)) {
                    t->phase = TouchPhase::Began;
                    t->position = e.position;
                } else {
                    S().touches.push_back({e.fingerId, TouchPhase::Began, e.position});
                }
                break;
            case Event::Kind::Move:
                if (Touch* t = Find(e.fingerId)) {
                    t->position = e.position;
                    // A down and a move in one batch stay Began, at the moved position.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                break;
            case Event::Kind::Up:
                // A touch that began and ended before one frame still shows its Began phase;
                // it is released at the next frame.
                if (Touch* t = Find(e.fingerId)) {
                    // Older touches were set to Stationary above, so Began here means the down
                    // came in this same batch.
                    if (t->phase == TouchPhase::Began) {
                        S().queuedNextFrame.push_back(e.fingerId);
                    } else {
                        t->phase = TouchPhase::Ended;
                    }
                }
                break;
            case Event::Kind::ButtonDown: {
                Button& b = ButtonNamed(e.button);
                // Must read held before the next line sets it: a down for a button held since an
                // earlier frame is no new press.
                b.down = !b.held;
                b.held = true;
                break;
            }
            // Leaves down alone, so a press and release within one batch still reads as pressed
            // for this frame, though not as held.
            case Event::Kind::ButtonUp: ButtonNamed(e.button).held = false; break;
        }
    }
    S().queued.clear();
    // Runs after the clear, which would otherwise discard these ups; they then stand ahead of
    // whatever is queued for the next frame.
    for (int id : S().queuedNextFrame) QueueTouchUp(id);
    S().queuedNextFrame.clear();
}


// Replacing the whole state also drops the observer.
void detail::InputFrame::Reset() { Input::S() = Input::State{}; }

}  // namespace engine
