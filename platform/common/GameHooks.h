#pragma once
#include <string>

namespace platform {

// What a front end asks of the game it runs; the app answers with the game's run controller.
// Every call has a do-nothing default.
class GameHooks {
public:
    virtual ~GameHooks() = default;
    // The player paused the game (a key, the window or page going to the background) or resumed it.
    virtual void Pause() {}
    virtual void Resume() {}
    // Just before and just after frame `frame` (0 is the first frame the front end runs).
    // BeforeFrame answers false to quit instead of running the frame.
    virtual bool BeforeFrame(long /*frame*/) { return true; }
    virtual void AfterFrame(long /*frame*/) {}
    // A scene was loaded (the engine reports it once the old one is gone).
    virtual void SceneLoaded(const std::string& /*name*/) {}
    // The player asked to keep the run played so far (a key), between frames.
    virtual void SaveRunRequested() {}
    // The length in seconds to run the next frame with, given the front end's own: a replay
    // answers with the recorded one.
    virtual float FrameLength(float measured) { return measured; }
};

}  // namespace platform
