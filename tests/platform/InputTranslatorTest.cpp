/*
 * Builds SDL events by hand and checks the action Translate returns for each, with no window open
 * and no event loop running. The small builders zero an SDL_Event, set its type and fill the
 * matching union member. The tests pass the result to Translate together with window metrics and
 * compare the action's kind and, where it matters, its position, finger, key or flags. They share
 * nothing but constant metrics, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "platform/sdl/InputTranslator.h"

namespace {

using platform::sdl::InputAction;
using platform::sdl::Translate;
using platform::sdl::WindowMetrics;
using Kind = InputAction::Kind;

// Drawable and window have the same size here, so one mouse unit is one pixel and only the
// half-pixel offset and the y flip show in the results.
constexpr WindowMetrics kWindow{540, 960, 540, 960};

// SDL_TOUCH_MOUSEID in `which` marks a mouse event that SDL made from a touch; the default 0 is an
// ordinary mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives touch positions as fractions of the window, 0 to 1 with y down. The default device
// only has to differ from SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

TEST(InputTranslator, LeftMouseButtonWithYUp) {
    const InputAction down = Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 0), kWindow);
    EXPECT_EQ(down.kind, Kind::MouseDown);
    // The position is the pixel's centre, with y counted from the bottom: 100 + 0.5 = 100.5 and
    // 960 - (0 + 0.5) = 959.5.
    EXPECT_FLOAT_EQ(down.position.x, 100.5f);
    EXPECT_FLOAT_EQ(down.position.y, 959.5f) << "the top row of the window is the top of the screen";
    EXPECT_EQ(Translate(MouseMotion(120, 480), kWindow).kind, Kind::MouseMove);
    EXPECT_EQ(Translate(MouseButton(SDL_MOUSEBUTTONUP, 120, 480), kWindow).kind, Kind::MouseUp);
}

TEST(InputTranslator, EachPressComesFromOneSourceOnly) {
    struct Case {
        const char* name;
        SDL_Event event;
    };
    // SDL can report one press both as a finger and as a mouse event, so the derived copy has to
    // give None or the press would count twice. A held F5 must not save again with each repeat.
    const Case dropped[] = {
        {"mouse down made from a finger", MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
        {"mouse up made from a finger", MouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
        {"mouse motion made from a finger", MouseMotion(10, 10, SDL_TOUCH_MOUSEID)},
        {"finger made from the mouse", Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
        {"right button", MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)},
        {"F5 repeating", Key(SDLK_F5, true)},
    };
    for (const Case& c : dropped) EXPECT_EQ(Translate(c.event, kWindow).kind, Kind::None) << c.name;
}

TEST(InputTranslator, FingersKeepTheirIdsAndAreScaledToPixels) {
    const InputAction first = Translate(Finger(SDL_FINGERDOWN, 501, 0.25f, 0.75f), kWindow);
    EXPECT_EQ(first.kind, Kind::FingerDown);
    EXPECT_EQ(first.finger, 501);
    // 0.25 * 540 = 135, and with y flipped (1 - 0.75) * 960 = 240. A fraction is already a point,
    // so no half pixel is added.
    EXPECT_FLOAT_EQ(first.position.x, 135.0f);
    EXPECT_FLOAT_EQ(first.position.y, 240.0f);
    EXPECT_EQ(Translate(Finger(SDL_FINGERMOTION, 501, 0.5f, 0.0f), kWindow).kind, Kind::FingerMove);
    EXPECT_EQ(Translate(Finger(SDL_FINGERUP, 501, 0.5f, 0.0f), kWindow).kind, Kind::FingerUp);
}

TEST(InputTranslator, KeysPassWithTheirStateF5KeepsTheRunAndPlusMinusSetTheSpeed) {
    const InputAction left = Translate(Key(SDLK_LEFT), kWindow);
    EXPECT_EQ(left.kind, Kind::Key);
    EXPECT_EQ(left.key, platform::Key::Left);
    EXPECT_TRUE(left.down);
    EXPECT_FALSE(left.repeat);
    // Unlike F5, an ordinary key still comes through when it repeats, with the flag set so that
    // the receiver can tell it from a press.
    EXPECT_TRUE(Translate(Key(SDLK_d, true), kWindow).repeat);
    SDL_Event up = Key(SDLK_p);
    // Key downs and key ups use the same union member, so changing the type alone is enough.
    up.type = SDL_KEYUP;
    EXPECT_FALSE(Translate(up, kWindow).down);
    EXPECT_EQ(Translate(Key(SDLK_F5), kWindow).kind, Kind::SaveRun);
    for (const SDL_Keycode faster : {SDLK_PLUS, SDLK_EQUALS, SDLK_KP_PLUS})
        EXPECT_EQ(Translate(Key(faster), kWindow).kind, Kind::Faster) << SDL_GetKeyName(faster);
    for (const SDL_Keycode slower : {SDLK_MINUS, SDLK_KP_MINUS})
        EXPECT_EQ(Translate(Key(slower), kWindow).kind, Kind::Slower) << SDL_GetKeyName(slower);
}

TEST(InputTranslator, WindowEventsPauseRedrawOrQuit) {
    struct Case {
        const char* name;
        SDL_Event event;
        Kind kind;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event background{};
    background.type = SDL_APP_DIDENTERBACKGROUND;
    // Gaining focus gives None: the translator reports the loss but asks for nothing on return.
    const Case cases[] = {
        {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), Kind::FocusLost},
        {"minimised", Window(SDL_WINDOWEVENT_MINIMIZED), Kind::Hidden},
        {"hidden", Window(SDL_WINDOWEVENT_HIDDEN), Kind::Hidden},
        {"app in background", background, Kind::Background},
        {"focus gained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), Kind::None},
        {"resized", Window(SDL_WINDOWEVENT_SIZE_CHANGED), Kind::Redraw},
        {"exposed", Window(SDL_WINDOWEVENT_EXPOSED), Kind::Redraw},
        {"closed", Window(SDL_WINDOWEVENT_CLOSE), Kind::Quit},
        {"quit", quit, Kind::Quit},
    };
    for (const Case& c : cases) EXPECT_EQ(Translate(c.event, kWindow).kind, c.kind) << c.name;
}

TEST(InputTranslator, MousePositionsFollowTheDrawableOnDenseScreens) {
    const WindowMetrics dense{1080, 1920, 540, 960};
    // The drawable is twice the window in each direction. The centre is taken before scaling: (270
    // + 0.5) * 2 = 541, and 1920 - (480 + 0.5) * 2 = 959.
    const InputAction a = Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480), dense);
    EXPECT_FLOAT_EQ(a.position.x, 541.0f);
    EXPECT_FLOAT_EQ(a.position.y, 959.0f);
}

}  // namespace
