#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/session/CreationCounter.h"
#include "app/session/Script.h"
#include "engine/math/Vec2.h"

namespace engine {
class GameObject;
}

namespace session {

// Plays an input script into the engine, one frame's commands just before that frame runs.
// A tap is a finger that goes down before its frame and up before the next one; a button
// press is released the same way. Every finger that goes down (tap, click, down, and the bot's
// taps, which come through Tap) is told to the creation counter. Problems with a command
// (no object of that name, no GameManager to pause) are warnings in the game's log.
class ScriptPlayer {
public:
    // Taps use `tapFinger`; `down` and `up` use the script's own ids.
    ScriptPlayer(std::vector<ScriptCommand> commands, int tapFinger, CreationCounter& touches);

    // Lifts the taps and releases the buttons of the frame before.
    void ReleaseLastFrame();
    // Applies the commands due at `frame` (file order). False at a quit: the front end stops
    // before running `frame`.
    bool ApplyDue(long frame);

    void Tap(engine::Vec2 pixel);
    void TouchDown(int finger, engine::Vec2 pixel);
    // The named button goes down before the next frame and up before the one after.
    void PressButton(std::string_view name);

private:
    bool Apply(const ScriptCommand& command);

    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    int tapFinger_;
    CreationCounter& touches_;
    std::vector<int> tapReleases_;
    std::vector<std::string> buttonReleases_;
};

// The first active object named `name`: the loaded scene's, else the persistent scene's.
engine::GameObject* FindActiveObject(std::string_view name);

// The game's pause and resume (its GameManager's); false when the scene has none.
bool PauseGame();
bool ResumeGame();

}  // namespace session
