#pragma once
#include <memory>

#include "app/session/ContentAssets.h"
#include "app/session/ContentScenes.h"
#include "platform/sdl/FrontEnd.h"

// The desktop front end drawing offscreen into a `width` x `height` picture, with the content's
// scenes registered and its art and sounds: what the tests of the real "Game" scene play in.
// `ads`: whether the video ad overlay has ads to show.
inline std::unique_ptr<platform::sdl::FrontEnd> MakeGameFrontEnd(int width, int height, bool ads) {
    session::RegisterContentScenes();
    platform::sdl::FrontEndDef def;
    def.offscreen = true;
    def.window = {.width = width, .height = height};
    def.ads.enabled = ads;
    return std::make_unique<platform::sdl::FrontEnd>(def, session::ContentArt(), session::ContentSynth());
}
