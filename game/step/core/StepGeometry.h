#pragma once

namespace game {

// World units between neighbouring step positions, up: the staircase is laid out with it, the
// player jumps one or two of it, and a landing is looked for that far above the last.
inline constexpr float kStepRise = 2.0f;

}  // namespace game
