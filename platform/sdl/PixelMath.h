#pragma once
#include <SDL.h>

#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"

// Conversions between the engine's screen space (pixels, origin bottom-left, y up) and SDL's
// (pixels, origin top-left, y down), and from 0..1 colours to bytes.
namespace platform::sdl {

// A 0..1 channel as a byte, rounded and clamped.
inline std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

inline SDL_Color ToSdlColor(engine::Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// An engine rectangle (bottom-left corner, y up) on a screen `screenHeight` pixels tall.
inline SDL_FRect ToSdlRect(const engine::Rect& r, float screenHeight) {
    return {r.x, screenHeight - (r.y + r.height), r.width, r.height};
}

// A y coordinate of the engine's screen space in SDL's, and the other way.
inline float FlipY(float y, float screenHeight) { return screenHeight - y; }

}  // namespace platform::sdl
