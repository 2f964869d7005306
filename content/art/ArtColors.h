#pragma once
#include "engine/math/Color.h"

// The colours the art is drawn with: bright, saturated fills and one dark ink for outlines, so
// everything in the world stands out from the muted background palette (content/GamePalette.h).
namespace content::art::colors {

using engine::Color;

constexpr Color Rgb(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }
// `c` with its alpha replaced.
constexpr Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// Towards white by t (0..1).
constexpr Color Lighter(Color c, float t) { return Color::Lerp(c, {1.0f, 1.0f, 1.0f, c.a}, t); }
// Towards the ink by t (0..1).
constexpr Color Darker(Color c, float t) { return Color::Lerp(c, {0.16f, 0.12f, 0.22f, c.a}, t); }

constexpr Color kInk = Rgb(0.16f, 0.12f, 0.22f);        // outlines and pupils
constexpr Color kWhite = Rgb(1.0f, 1.0f, 1.0f);
constexpr Color kCream = Rgb(0.99f, 0.96f, 0.89f);      // platform tops
constexpr Color kClay = Rgb(0.84f, 0.62f, 0.47f);       // platform sides
constexpr Color kSun = Rgb(1.0f, 0.80f, 0.27f);         // the player, gold
constexpr Color kSunLight = Rgb(1.0f, 0.93f, 0.62f);
constexpr Color kOrange = Rgb(1.0f, 0.56f, 0.20f);
constexpr Color kCoral = Rgb(1.0f, 0.40f, 0.42f);
constexpr Color kPink = Rgb(1.0f, 0.58f, 0.68f);
constexpr Color kCyan = Rgb(0.33f, 0.89f, 1.0f);        // diamonds
constexpr Color kCyanDeep = Rgb(0.10f, 0.56f, 0.90f);
constexpr Color kGreen = Rgb(0.42f, 0.86f, 0.40f);
constexpr Color kBlue = Rgb(0.28f, 0.55f, 0.98f);
constexpr Color kPurple = Rgb(0.64f, 0.42f, 0.94f);
constexpr Color kSteel = Rgb(0.86f, 0.89f, 0.95f);      // spikes
constexpr Color kSteelDark = Rgb(0.47f, 0.52f, 0.63f);
constexpr Color kWall = Rgb(0.22f, 0.17f, 0.29f);       // the hazard's wall
constexpr Color kGrey = Rgb(0.72f, 0.73f, 0.78f);       // left-behind platforms, dead looks

}  // namespace content::art::colors
