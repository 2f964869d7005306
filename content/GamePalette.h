#pragma once
#include <array>

#include "engine/math/Color.h"

namespace content {

// The background palette of the step-jumping game: muted mid-tones (relative luminance 0.10 to
// 0.17), so the cream platforms, the golden player and the cyan diamonds keep a contrast ratio
// of at least 3 against every one of them. Entry 0 is the colour of a first launch.
inline constexpr std::array<engine::Color, 7> kBackgroundPalette = {{
    {0.27f, 0.46f, 0.50f, 1.0f},  // dusty teal
    {0.31f, 0.38f, 0.58f, 1.0f},  // slate blue
    {0.43f, 0.33f, 0.53f, 1.0f},  // muted plum
    {0.58f, 0.36f, 0.44f, 1.0f},  // dusty rose
    {0.35f, 0.48f, 0.38f, 1.0f},  // sage
    {0.22f, 0.36f, 0.48f, 1.0f},  // deep ocean
    {0.48f, 0.40f, 0.53f, 1.0f},  // mauve
}};

}  // namespace content
