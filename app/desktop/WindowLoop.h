#pragma once
#include <string>

#include "engine/Engine.h"
#include "platform/common/GameHooks.h"
#include "platform/sdl/FrontEnd.h"

// The desktop's loops: they pace the frames and run each through the one frame step
// (platform::FrameStep): the game advances, the window draws if the picture changed, and
// presents.
namespace desktop {

struct WindowLoopDef {
    long frames = -1;             // the run ends after this many frames (negative: no limit)
    bool unpaced = false;         // frames back to back, each one target frame long
    int fallbackFrameRate = 40;   // frames per second while the game sets no target
};

// Window mode: runs until the window closes, the game quits or the frame limit is reached.
// A frame's game time goes in whole target frames (WholeFrames) at Application::targetFrameRate,
// and the loop sleeps until the next is due (FramePacer). Paused, minimised or hidden it runs no
// frames and waits for events (with playsUnfocused only a pause asked for stops it). Sends the
// quit notification and saves the preferences at the end. Returns the frames run.
long RunWindow(platform::sdl::FrontEnd& frontEnd, engine::Engine& engine, platform::GameHooks& hooks,
               const WindowLoopDef& def = {});

// Offscreen: runs `frames` frames of one target frame each, back to back, then draws the last
// and writes it to `pngPath`; the quit notification and the save as above. False (and `error`)
// when the picture cannot be written. `framesRun`: the frames that ran.
bool RunOffscreen(platform::sdl::FrontEnd& frontEnd, engine::Engine& engine, platform::GameHooks& hooks, long frames,
                  const std::string& pngPath, std::string& error, long* framesRun = nullptr, int fallbackFrameRate = 40);

}  // namespace desktop
