#pragma once
#include <string_view>

namespace platform {

// The keys the games read, whatever a front end's keyboard calls them.
enum class Key { Other, Left, Right, Up, Down, A, D, S, W, P, Space, Enter, Escape, Backspace };

// The browser's name of a key (KeyboardEvent.code: "ArrowLeft", "KeyA", "Enter", ...).
Key KeyFromCode(std::string_view code);

// What a key press does besides the named input: Left/A and Right/D tap the left and right
// quarter of the screen, P pauses and resumes, and so does Escape while `escapePauses` (a game
// whose menus take Escape for "back" turns it off).
enum class KeyCommand { None, TapLeft, TapRight, TogglePause };
KeyCommand CommandOf(Key key, bool escapePauses);

// The keyboard's part of the engine's named input: the axis "Horizontal" (-1 while Left or A is
// held, +1 for Right or D, 0 for both or neither) and the buttons "Jump" (Space, W, Up) and
// "Vertical" (S, Down), and for menus "Submit" (Enter) and "Cancel" (Escape, Backspace), each
// down in the frame after its key went down. Key repeats are not presses. Games that do not
// read them are unaffected.
class KeyAxes {
public:
    // A key went down (`repeat`: the keyboard's repeat of a held key) or up.
    void OnKey(Key key, bool down, bool repeat = false);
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

}  // namespace platform
