#include <gtest/gtest.h>

#include "platform/sdl/InputTranslator.h"

namespace {

using platform::sdl::InputAction;
using platform::sdl::InputTranslator;
using platform::sdl::WindowMetrics;
using Kind = InputAction::Kind;

constexpr WindowMetrics kWindow{540, 960, 540, 960};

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

TEST(InputTranslator, LeftMouseButtonIsTouchZeroWithYUp) {
    InputTranslator input;
    const InputAction down = input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 0), kWindow);
    EXPECT_EQ(down.kind, Kind::TouchDown);
    EXPECT_EQ(down.finger, 0);
    EXPECT_FLOAT_EQ(down.position.x, 100.5f);
    EXPECT_FLOAT_EQ(down.position.y, 959.5f) << "the top row of the window is the top of the screen";

    EXPECT_EQ(input.Translate(MouseMotion(120, 480), kWindow).kind, Kind::TouchMove);
    const InputAction up = input.Translate(MouseButton(SDL_MOUSEBUTTONUP, 120, 480), kWindow);
    EXPECT_EQ(up.kind, Kind::TouchUp);
    EXPECT_EQ(input.Translate(MouseMotion(130, 480), kWindow).kind, Kind::None) << "no drag without the button";
}

TEST(InputTranslator, EachPressComesFromOneSourceOnly) {
    struct Case {
        const char* name;
        SDL_Event event;
    };
    const Case dropped[] = {
        {"mouse down made from a finger", MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
        {"mouse up made from a finger", MouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
        {"finger made from the mouse", Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
        {"right button", MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)},
        {"held key repeating", Key(SDLK_LEFT, true)},
        {"other keys", Key(SDLK_SPACE)},
    };
    for (const Case& c : dropped) {
        InputTranslator input;
        EXPECT_EQ(input.Translate(c.event, kWindow).kind, Kind::None) << c.name;
    }
}

TEST(InputTranslator, FingersAreNumberedFromOneAndScaledToPixels) {
    InputTranslator input;
    const InputAction first = input.Translate(Finger(SDL_FINGERDOWN, 501, 0.25f, 0.75f), kWindow);
    EXPECT_EQ(first.kind, Kind::TouchDown);
    EXPECT_EQ(first.finger, 1);
    EXPECT_FLOAT_EQ(first.position.x, 135.0f);
    EXPECT_FLOAT_EQ(first.position.y, 240.0f);
    EXPECT_EQ(input.Translate(Finger(SDL_FINGERDOWN, 502, 0.5f, 0.5f), kWindow).finger, 2);
    const InputAction moved = input.Translate(Finger(SDL_FINGERMOTION, 501, 0.5f, 0.0f), kWindow);
    EXPECT_EQ(moved.kind, Kind::TouchMove);
    EXPECT_EQ(moved.finger, 1);
    EXPECT_EQ(input.Translate(Finger(SDL_FINGERUP, 501, 0.5f, 0.0f), kWindow).kind, Kind::TouchUp);
    EXPECT_EQ(input.Translate(Finger(SDL_FINGERDOWN, 503, 0.1f, 0.1f), kWindow).finger, 1) << "a freed number is reused";
    EXPECT_EQ(input.Translate(Finger(SDL_FINGERUP, 999, 0.1f, 0.1f), kWindow).kind, Kind::None) << "unknown finger";
}

TEST(InputTranslator, KeysTapTheQuartersTogglePauseAndChangeAReplaysSpeed) {
    struct Case {
        SDL_Keycode key;
        Kind kind;
        float x;
    };
    const Case cases[] = {
        {SDLK_LEFT, Kind::Tap, 135.0f}, {SDLK_a, Kind::Tap, 135.0f},    {SDLK_RIGHT, Kind::Tap, 405.0f},
        {SDLK_d, Kind::Tap, 405.0f},    {SDLK_p, Kind::TogglePause, 0}, {SDLK_ESCAPE, Kind::TogglePause, 0},
        {SDLK_UP, Kind::Faster, 0},     {SDLK_PLUS, Kind::Faster, 0},   {SDLK_EQUALS, Kind::Faster, 0},
        {SDLK_KP_PLUS, Kind::Faster, 0}, {SDLK_DOWN, Kind::Slower, 0},  {SDLK_MINUS, Kind::Slower, 0},
        {SDLK_KP_MINUS, Kind::Slower, 0},
    };
    for (const Case& c : cases) {
        InputTranslator input;
        const InputAction a = input.Translate(Key(c.key), kWindow);
        EXPECT_EQ(a.kind, c.kind) << SDL_GetKeyName(c.key);
        if (c.kind != Kind::Tap) continue;
        EXPECT_FLOAT_EQ(a.position.x, c.x) << SDL_GetKeyName(c.key);
        EXPECT_FLOAT_EQ(a.position.y, 480.0f);
        EXPECT_EQ(a.finger, InputTranslator::kKeyFinger);
    }
}

TEST(InputTranslator, EscapeCanBeLeftToTheGame) {
    InputTranslator input;
    input.escapePauses = false;
    EXPECT_EQ(input.Translate(Key(SDLK_ESCAPE), kWindow).kind, Kind::None);
    EXPECT_EQ(input.Translate(Key(SDLK_p), kWindow).kind, Kind::TogglePause) << "P still pauses";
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
    InputTranslator input;
    for (const Case& c : cases) EXPECT_EQ(input.Translate(c.event, kWindow).kind, c.kind) << c.name;
}

TEST(InputTranslator, MousePositionsFollowTheDrawableOnDenseScreens) {
    InputTranslator input;
    const WindowMetrics dense{1080, 1920, 540, 960};
    const InputAction a = input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480), dense);
    EXPECT_FLOAT_EQ(a.position.x, 541.0f);
    EXPECT_FLOAT_EQ(a.position.y, 959.0f);
}

}  // namespace
