#pragma once
#include "engine/render/SpriteArt.h"

namespace platform::sdl {

// How a sprite's picture is put on screen, in screen pixels (y down): stretched to `width` x
// `height`, mirrored by `flipX`/`flipY`, then turned `angle` degrees clockwise about its centre
// (SDL's conventions for SDL_RenderCopyEx).
struct SpritePlacement {
    int width = 1;
    int height = 1;
    float angle = 0.0f;  // degrees, clockwise on screen
    bool flipX = false;
    bool flipY = false;
};

// The size of the box that holds the placed picture: the turned rectangle's bounds, whole pixels.
void PlacedSize(const SpritePlacement& placement, int& width, int& height);

// Resamples `source` (straight alpha, 0xAABBGGRR) into `out` as `placement` puts it, filling the
// box of PlacedSize centred on the picture's centre; pixels outside the turned picture are
// transparent. Each output pixel averages up to 4 x 4 bilinear samples in premultiplied form,
// so a picture made smaller keeps its thin lines instead of breaking them up.
void ResampleSprite(const engine::SpriteImage& source, const SpritePlacement& placement, engine::SpriteImage& out);

}  // namespace platform::sdl
