#pragma once
#include <SDL.h>

#include "platform/common/Notice.h"
#include "platform/common/OverlayAdService.h"
#include "platform/sdl/TextTextures.h"

// What the front end draws over the game: the video ad's overlay, a notice and the pause screen.
namespace platform::sdl {

// The ad on screen: "Advertisement", the countdown in seconds with a progress bar, and the
// Skip button where OverlayAdService::SkipButtonRect puts it. Covers the whole screen.
void DrawAdOverlay(SDL_Renderer* renderer, TextTextures& text, const OverlayAdService& ad, int width, int height);

// The notice's line in its band (platform::Notice::Paint).
void DrawNotice(SDL_Renderer* renderer, TextTextures& text, const platform::Notice& notice, int width, int height);

// How the pause screen says to go on.
inline constexpr const char* kPauseHint = "Press P or tap to continue";

// The game is paused: the frame below is dimmed, with "Paused" and how to go on (kPauseHint).
void DrawPauseOverlay(SDL_Renderer* renderer, TextTextures& text, int width, int height);

}  // namespace platform::sdl
