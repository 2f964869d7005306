#pragma once

namespace game {

// Physics layers the game's queries care about (bit n of a mask = layer n).

// Colliders that the ground rays must not report: the player's own body and the hazard's
// trigger sit on it.
constexpr int kIgnoreRaycastLayer = 2;
// Every layer but kIgnoreRaycastLayer: what the player's ray looks at, so that it finds the
// platform under the player and nothing else.
constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

}  // namespace game
