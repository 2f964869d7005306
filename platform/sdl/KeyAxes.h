#pragma once
#include <SDL.h>

namespace platform::sdl {

// The keyboard's part of the engine's named input: the axis "Horizontal" (-1 while Left or A is
// held, +1 for Right or D, 0 for both or neither) and the buttons "Jump" (Space, W, Up) and
// "Vertical" (S, Down), and for menus "Submit" (Enter) and "Cancel" (Escape, Backspace), each
// down in the frame after its key went down. Key repeats are not
// presses. Games that do not read them are unaffected.
class KeyAxes {
public:
    // Reads key events; other events are ignored.
    void OnEvent(const SDL_Event& event);
    // Lets go of every key (a pause, a lost focus): the axis returns to 0, the buttons go up.
    void ReleaseAll();

private:
    void PublishAxis() const;

    bool left_ = false;
    bool right_ = false;
    bool jump_ = false;
    bool dive_ = false;
    bool submit_ = false;
    bool cancel_ = false;
};

}  // namespace platform::sdl
