/*
 * Follows keyboard input from a key's platform name to the axes and buttons the game reads.
 * KeyAxes.OnKey changes the state behind engine::Input: the axis is read straight after it, while
 * the button checks first begin a new frame. Separate tests compare the SDL and browser key names
 * and the commands keys give, and the last one runs SDL events through Translate into KeyAxes. The
 * input state is static, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "platform/common/KeyAxes.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/SdlKeys.h"

namespace {

using platform::Key;
using platform::KeyAxes;
using platform::KeyCommand;

SDL_Event SdlKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class KeyAxesTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps a key left held, or a press not yet consumed, from leaking
    // into or out of a test.
    void SetUp() override { engine::detail::InputFrame::Reset(); }
    void TearDown() override { engine::detail::InputFrame::Reset(); }
    // A press given to OnKey shows in GetButtonDown during the frame begun here and is gone after
    // the next call, while GetButton stays true until the release.
    static void NextFrame() { engine::detail::InputFrame::Begin(); }
    KeyAxes keys;
};

TEST_F(KeyAxesTest, ArrowsAndLettersHoldTheHorizontalAxis) {
    struct Case {
        Key left;
        Key right;
    };
    // The axis is the sum of the held directions: left gives -1, adding right gives 0, letting go
    // of left gives 1, and letting go of right gives 0. Each pair releases both keys, so the next
    // starts from rest.
    for (const Case c : {Case{Key::Left, Key::Right}, Case{Key::A, Key::D}}) {
        keys.OnKey(c.left, true);
        EXPECT_EQ(engine::Input::GetAxis("Horizontal"), -1.0f);
        keys.OnKey(c.right, true);
        EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f) << "both held cancel";
        keys.OnKey(c.left, false);
        EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 1.0f);
        keys.OnKey(c.right, false);
        EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f);
    }
}

TEST_F(KeyAxesTest, ButtonsArePressedForOneFrameAndRepeatsAreNotPresses) {
    struct Case {
        Key key;
        const char* button;
    };
    // Several keys share a button, so each round has to end with its key released; otherwise the
    // next key would not start from an unpressed button.
    for (const Case c : {Case{Key::Space, "Jump"}, Case{Key::W, "Jump"}, Case{Key::Up, "Jump"},
                         Case{Key::S, "Vertical"}, Case{Key::Down, "Vertical"}, Case{Key::Enter, "Submit"},
                         Case{Key::Escape, "Cancel"}, Case{Key::Backspace, "Cancel"}}) {
        keys.OnKey(c.key, true);
        NextFrame();
        EXPECT_TRUE(engine::Input::GetButtonDown(c.button)) << c.button;
        // The third argument marks an automatic repeat: the button stays held, but no new press is
        // recorded.
        keys.OnKey(c.key, true, true);
        NextFrame();
        EXPECT_FALSE(engine::Input::GetButtonDown(c.button)) << "held or repeating is not a new press";
        EXPECT_TRUE(engine::Input::GetButton(c.button));
        keys.OnKey(c.key, false);
        NextFrame();
        EXPECT_FALSE(engine::Input::GetButton(c.button));
    }
}

TEST_F(KeyAxesTest, ReleaseAllLetsGoOfEverything) {
    keys.OnKey(Key::Right, true);
    keys.OnKey(Key::Space, true);
    NextFrame();
    keys.ReleaseAll();
    NextFrame();
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(engine::Input::GetButton("Jump"));
    // Space never got a key up of its own, so this counts as a press only if ReleaseAll also
    // forgot that the key was down.
    keys.OnKey(Key::Space, true);
    NextFrame();
    EXPECT_TRUE(engine::Input::GetButtonDown("Jump")) << "a press after the release counts again";
}

// SDL's and the browser's names reach the same keys, so both front ends play alike.
TEST(KeyNamesTest, SdlAndBrowserNamesGiveTheSameKeys) {
    struct Case {
        SDL_Keycode sdl;
        const char* code;
        Key key;
    };
    // Return and the keypad's Enter share one key, and keys the game has no use for, such as Q and
    // Tab, become Other instead of failing.
    for (const Case c : {Case{SDLK_LEFT, "ArrowLeft", Key::Left}, Case{SDLK_RIGHT, "ArrowRight", Key::Right},
                         Case{SDLK_UP, "ArrowUp", Key::Up}, Case{SDLK_DOWN, "ArrowDown", Key::Down},
                         Case{SDLK_a, "KeyA", Key::A}, Case{SDLK_d, "KeyD", Key::D}, Case{SDLK_s, "KeyS", Key::S},
                         Case{SDLK_w, "KeyW", Key::W}, Case{SDLK_p, "KeyP", Key::P},
                         Case{SDLK_SPACE, "Space", Key::Space}, Case{SDLK_RETURN, "Enter", Key::Enter},
                         Case{SDLK_KP_ENTER, "NumpadEnter", Key::Enter}, Case{SDLK_ESCAPE, "Escape", Key::Escape},
                         Case{SDLK_BACKSPACE, "Backspace", Key::Backspace}, Case{SDLK_q, "KeyQ", Key::Other},
                         Case{SDLK_TAB, "Tab", Key::Other}, Case{SDLK_0, "", Key::Other}}) {
        EXPECT_EQ(platform::sdl::KeyFromSdl(c.sdl), c.key) << c.code;
        EXPECT_EQ(platform::KeyFromCode(c.code), c.key) << c.code;
    }
    EXPECT_EQ(platform::KeyFromCode("keya"), Key::Other) << "codes are exact";
}

TEST(KeyNamesTest, TapsAndPauseKeys) {
    struct Case {
        Key key;
        bool escapePauses;
        KeyCommand command;
    };
    // Escape is tried with both flag values: it toggles the pause with true and gives None with
    // false, while P toggles it even with false. Space and Enter give no command here; they act
    // through the Jump and Submit buttons instead.
    for (const Case c : {Case{Key::Left, true, KeyCommand::TapLeft}, Case{Key::A, false, KeyCommand::TapLeft},
                         Case{Key::Right, true, KeyCommand::TapRight}, Case{Key::D, false, KeyCommand::TapRight},
                         Case{Key::P, false, KeyCommand::TogglePause}, Case{Key::Escape, true, KeyCommand::TogglePause},
                         Case{Key::Escape, false, KeyCommand::None}, Case{Key::Space, true, KeyCommand::None},
                         Case{Key::Enter, true, KeyCommand::None}, Case{Key::Other, true, KeyCommand::None}}) {
        EXPECT_EQ(platform::CommandOf(c.key, c.escapePauses), c.command)
            << static_cast<int>(c.key) << " escapePauses " << c.escapePauses;
    }
}

// An SDL event as the desktop front end passes it on: translated, keys to the core's KeyAxes.
void Feed(platform::KeyAxes& keys, const SDL_Event& e) {
    // The metrics can stay zero because positions are not used: an action of any kind but Key is
    // dropped.
    const platform::sdl::InputAction a = platform::sdl::Translate(e, {});
    if (a.kind == platform::sdl::InputAction::Kind::Key) keys.OnKey(a.key, a.down, a.repeat);
}

TEST_F(KeyAxesTest, SdlEventsReachTheAxesAndOtherEventsDoNot) {
    Feed(keys, SdlKey(SDL_KEYDOWN, SDLK_a));
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), -1.0f);
    Feed(keys, SdlKey(SDL_KEYDOWN, SDLK_SPACE));
    NextFrame();
    EXPECT_TRUE(engine::Input::GetButtonDown("Jump"));
    Feed(keys, SdlKey(SDL_KEYDOWN, SDLK_SPACE, true));
    NextFrame();
    EXPECT_FALSE(engine::Input::GetButtonDown("Jump")) << "an SDL repeat is not a press";
    // SDL_Event is a union, so its type alone decides which member is valid. A is still held at
    // this point: were the click taken for a D press, both directions would cancel and the axis
    // would read 0 instead of -1.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.key.keysym.sym = SDLK_d;  // the union's bytes must not be read as a key
    Feed(keys, click);
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), -1.0f);
    // The key ups take the same path, which shows that Translate passes on the released state and
    // that the click left no D held: the axis returns to exactly 0.
    Feed(keys, SdlKey(SDL_KEYUP, SDLK_a));
    Feed(keys, SdlKey(SDL_KEYUP, SDLK_SPACE));
    NextFrame();
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(engine::Input::GetButton("Jump"));
}

}  // namespace
