#pragma once
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace game {

// Turns taps into the game's three input events. Only the first touch of the platform's list
// is looked at, and only in the frame it begins: a tap strictly left of the screen's middle
// is left, anything else (the middle included) is right. OnTouchScreen is always raised
// before the side event, so the first tap of a scene has started the run before it makes
// the player jump. A touch that begins on a UI control (a button or a toggle, interactable or
// not) belongs to that control and raises nothing, so pressing a button never also jumps.
// Panels and the curtain do not count: a tap on them is still a tap of the game.
// Runs in Update, so it works at any time scale (a paused game still hears
// taps). Keeps no state between frames.
class InputTouch : public engine::Component {
public:
    using TouchLeft = engine::Delegate<void()>;
    using TouchRight = engine::Delegate<void()>;
    using TouchScreen = engine::Delegate<void()>;

    static inline engine::Event<> OnTouchLeft{"OnTouchLeft"};
    static inline engine::Event<> OnTouchRight{"OnTouchRight"};
    static inline engine::Event<> OnTouchScreen{"OnTouchScreen"};

    // The touch poll.
    void Update() override;

private:
    // Raise the events of one touch: OnTouchScreen, then the side.
    void _OnTouchLeft();
    void _OnTouchRight();
};

}  // namespace game
