#pragma once
#include <memory>

#include "app/session/ContentAssets.h"
#include "app/session/ContentScenes.h"
#include "engine/Engine.h"
#include "platform/sdl/FrontEnd.h"

// The engine with the desktop front end drawing offscreen into a `width` x `height` picture, the
// content's scenes registered and its art and sounds: what the tests of the real "Game" scene
// play in. `ads`: whether the video ad overlay has ads to show.
struct GameFrontEnd {
    GameFrontEnd(int width, int height, bool ads) : fe(Def(width, height, ads), session::ContentArt(), session::ContentSynth()) {}

    static platform::sdl::FrontEndDef Def(int width, int height, bool ads) {
        session::RegisterContentScenes();
        platform::sdl::FrontEndDef def;
        def.offscreen = true;
        def.window = {.width = width, .height = height};
        def.core.ads.enabled = ads;
        return def;
    }

    engine::Engine engine;  // first: the front end stands on it, and goes before it
    platform::sdl::FrontEnd fe;
};

inline std::unique_ptr<GameFrontEnd> MakeGameFrontEnd(int width, int height, bool ads) {
    return std::make_unique<GameFrontEnd>(width, height, ads);
}
