#pragma once
#include <string_view>

namespace session {

class ScriptPlayer;

// A bot that plays one game by looking at its scene. The play session asks it to act between
// frames, after the script's commands for the next frame; what it does goes through the script
// player (taps, button presses) or straight to the engine's input, as a player's would.
class GameBot {
public:
    virtual ~GameBot() = default;
    // A scene was loaded: forget the old one's objects.
    virtual void OnSceneLoaded() = 0;
    // Every event raise of the run, by name.
    virtual void OnEvent(std::string_view /*name*/) {}
    // Looks at the scene and acts before the next frame.
    virtual void Act(ScriptPlayer& input) = 0;
};

}  // namespace session
