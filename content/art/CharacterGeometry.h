#pragma once
#include "engine/math/Vec2.h"

// Where the player's face is, shared by the player's art, the masks' art and the scene (which
// places the mask child), so that the masks' eye holes sit on the player's eyes.
namespace content::art {

inline constexpr engine::Vec2 kPlayerSpriteSize{1.8f, 2.5f};  // units; feet at the bottom edge
inline constexpr engine::Vec2 kMaskSpriteSize{2.0f, 1.4f};    // units, before the worn scale
// The mask's local scale on the player: the size its opening spin shrinks it to.
inline constexpr float kMaskWornScale = 0.6440582f;
// The mask's centre (the face's centre) from the player's centre, in units.
inline constexpr engine::Vec2 kFaceCentre{0.0f, -0.12f};
// The right eye's centre from the face's centre, and the eye's radii, in units.
inline constexpr engine::Vec2 kEye{0.26f, 0.02f};
inline constexpr engine::Vec2 kEyeRadii{0.15f, 0.17f};

}  // namespace content::art
