#pragma once

namespace session {

// Holds a do-nothing handler on every static event of the game for as long as it lives.
// An event with no handler is not raised at all, so the raise observer would miss, say,
// OnPlayerJump in a scene where nothing listens to it; with this handler every raise reaches
// the observer and so the trace. The handler does nothing, so the game plays the same.
// A new static event of the game belongs in the list in GameEventListeners.cpp.
class GameEventListeners {
public:
    GameEventListeners();
    ~GameEventListeners();
    GameEventListeners(const GameEventListeners&) = delete;
    GameEventListeners& operator=(const GameEventListeners&) = delete;
};

}  // namespace session
