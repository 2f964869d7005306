#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "platform/sdl/KeyAxes.h"

namespace {

using platform::sdl::KeyAxes;

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class KeyAxesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::detail::InputFrame::Reset(); }
    void TearDown() override { engine::detail::InputFrame::Reset(); }
    static void NextFrame() { engine::detail::InputFrame::Begin(); }
    KeyAxes keys;
};

TEST_F(KeyAxesTest, ArrowsAndLettersHoldTheHorizontalAxis) {
    struct Case {
        SDL_Keycode left;
        SDL_Keycode right;
    };
    for (const Case c : {Case{SDLK_LEFT, SDLK_RIGHT}, Case{SDLK_a, SDLK_d}}) {
        keys.OnEvent(Key(SDL_KEYDOWN, c.left));
        EXPECT_EQ(engine::Input::GetAxis("Horizontal"), -1.0f);
        keys.OnEvent(Key(SDL_KEYDOWN, c.right));
        EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f) << "both held cancel";
        keys.OnEvent(Key(SDL_KEYUP, c.left));
        EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 1.0f);
        keys.OnEvent(Key(SDL_KEYUP, c.right));
        EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f);
    }
}

TEST_F(KeyAxesTest, JumpAndVerticalArePressedForOneFrameAndRepeatsAreNotPresses) {
    struct Case {
        SDL_Keycode key;
        const char* button;
    };
    for (const Case c : {Case{SDLK_SPACE, "Jump"}, Case{SDLK_w, "Jump"}, Case{SDLK_UP, "Jump"},
                         Case{SDLK_s, "Vertical"}, Case{SDLK_DOWN, "Vertical"}, Case{SDLK_RETURN, "Submit"},
                         Case{SDLK_KP_ENTER, "Submit"}, Case{SDLK_ESCAPE, "Cancel"}, Case{SDLK_BACKSPACE, "Cancel"}}) {
        keys.OnEvent(Key(SDL_KEYDOWN, c.key));
        NextFrame();
        EXPECT_TRUE(engine::Input::GetButtonDown(c.button)) << c.button;
        keys.OnEvent(Key(SDL_KEYDOWN, c.key, true));
        NextFrame();
        EXPECT_FALSE(engine::Input::GetButtonDown(c.button)) << "held or repeating is not a new press";
        EXPECT_TRUE(engine::Input::GetButton(c.button));
        keys.OnEvent(Key(SDL_KEYUP, c.key));
        NextFrame();
        EXPECT_FALSE(engine::Input::GetButton(c.button));
    }
}

TEST_F(KeyAxesTest, ReleaseAllLetsGoOfEverything) {
    keys.OnEvent(Key(SDL_KEYDOWN, SDLK_RIGHT));
    keys.OnEvent(Key(SDL_KEYDOWN, SDLK_SPACE));
    NextFrame();
    keys.ReleaseAll();
    NextFrame();
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(engine::Input::GetButton("Jump"));
    keys.OnEvent(Key(SDL_KEYDOWN, SDLK_SPACE));
    NextFrame();
    EXPECT_TRUE(engine::Input::GetButtonDown("Jump")) << "a press after the release counts again";
}

}  // namespace
