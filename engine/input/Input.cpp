#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

Touch* Input::Find(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Input::Button& Input::ButtonNamed(std::string_view name) {
    for (auto& b : buttons_)
        if (b.name == name) return b;
    buttons_.push_back({std::string(name), false, false});
    return buttons_.back();
}

float Input::GetAxis(std::string_view name) {
    for (const auto& a : axes_)
        if (a.name == name) return a.value;
    return 0.0f;
}

bool Input::GetButtonDown(std::string_view name) {
    for (const auto& b : buttons_)
        if (b.name == name) return b.down;
    return false;
}

bool Input::GetButton(std::string_view name) {
    for (const auto& b : buttons_)
        if (b.name == name) return b.held;
    return false;
}

void Input::QueueTouchDown(int fingerId, Vec2 position) {
    queued_.push_back({Event::Kind::Down, fingerId, position, {}});
}
void Input::QueueTouchMove(int fingerId, Vec2 position) {
    queued_.push_back({Event::Kind::Move, fingerId, position, {}});
}
void Input::QueueTouchUp(int fingerId) { queued_.push_back({Event::Kind::Up, fingerId, {}, {}}); }

void Input::SetAxis(std::string_view name, float value) {
    for (auto& a : axes_)
        if (a.name == name) {
            a.value = value;
            return;
        }
    axes_.push_back({std::string(name), value});
}

void Input::QueueButtonDown(std::string_view name) {
    queued_.push_back({Event::Kind::ButtonDown, 0, {}, std::string(name)});
}
void Input::QueueButtonUp(std::string_view name) {
    queued_.push_back({Event::Kind::ButtonUp, 0, {}, std::string(name)});
}

void Input::BeginFrame() {
    // Touches that ended last frame leave; the others rest until moved again.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;
    for (auto& b : buttons_) b.down = false;

    for (const auto& e : queued_) {
        switch (e.kind) {
            case Event::Kind::Down:
                if (Touch* t = Find(e.fingerId)) {
                    t->phase = TouchPhase::Began;
                    t->position = e.position;
                } else {
                    touches_.push_back({e.fingerId, TouchPhase::Began, e.position});
                }
                break;
            case Event::Kind::Move:
                if (Touch* t = Find(e.fingerId)) {
                    t->position = e.position;
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                break;
            case Event::Kind::Up:
                // A touch that began and ended before one frame still shows its Began phase;
                // it is released at the next frame.
                if (Touch* t = Find(e.fingerId)) {
                    if (t->phase == TouchPhase::Began) {
                        queuedNextFrame_.push_back(e.fingerId);
                    } else {
                        t->phase = TouchPhase::Ended;
                    }
                }
                break;
            case Event::Kind::ButtonDown: {
                Button& b = ButtonNamed(e.button);
                b.down = !b.held;
                b.held = true;
                break;
            }
            case Event::Kind::ButtonUp: ButtonNamed(e.button).held = false; break;
        }
    }
    queued_.clear();
    for (int id : queuedNextFrame_) QueueTouchUp(id);
    queuedNextFrame_.clear();
}

void Input::Reset() {
    touches_.clear();
    queued_.clear();
    queuedNextFrame_.clear();
    axes_.clear();
    buttons_.clear();
}

}  // namespace engine
