#pragma once
#include <memory>

#include "app/session/ContentAssets.h"
#include "app/session/ContentScenes.h"
#include "engine/Engine.h"
#include "platform/sdl/FrontEnd.h"

// Holds the engine for the front end below it: a base is made before the class's own parts and
// goes after them.
struct EngineHolder {
    engine::Engine heldEngine;
};

// The engine with the desktop front end in front of it, drawing offscreen into a `width` x
// `height` picture, the content's scenes registered and its art and sounds: what the tests of
// the real "Game" scene play in. `ads`: whether the video ad overlay has ads to show.
class GameFrontEnd : private EngineHolder, public platform::sdl::FrontEnd {
public:
    GameFrontEnd(int width, int height, bool ads)
        : platform::sdl::FrontEnd(Def(width, height, ads), session::ContentArt(), session::ContentSynth()) {}
    engine::Engine& engine() { return heldEngine; }

private:
    static platform::sdl::FrontEndDef Def(int width, int height, bool ads) {
        session::RegisterContentScenes();
        platform::sdl::FrontEndDef def;
        def.offscreen = true;
        def.window = {.width = width, .height = height};
        def.core.ads.enabled = ads;
        return def;
    }
};

inline std::unique_ptr<GameFrontEnd> MakeGameFrontEnd(int width, int height, bool ads) {
    return std::make_unique<GameFrontEnd>(width, height, ads);
}
