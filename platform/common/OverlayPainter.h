#pragma once
#include <cstdint>

#include "platform/common/OverlayAdService.h"

// What the front ends draw over the game, the same on every one: the video ad's overlay and
// the pause screen. They are laid out here and drawn through a front end's painter.
namespace platform {

struct Rgba {
    std::uint8_t r, g, b, a;
};

// Draws boxes and labels, top-left origin, y down.
class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;
    // A box of one colour, alpha-blended.
    virtual void Fill(float x, float y, float w, float h, Rgba colour) = 0;
    // A one-line label `pixels` tall, centred on (x, y).
    virtual void Label(const char* text, float pixels, bool bold, Rgba colour, float x, float y) = 0;
};

// The ad on screen: "Advertisement", the countdown in seconds with a progress bar, and the
// Skip button where OverlayAdService::SkipButtonRect puts it. Covers the whole screen.
void PaintAdOverlay(OverlayPainter& painter, const OverlayAdService& ad, int width, int height);

// The game is paused: the frame below is dimmed, with "Paused" and how to go on (`hint`).
void PaintPauseOverlay(OverlayPainter& painter, int width, int height, const char* hint);

}  // namespace platform
