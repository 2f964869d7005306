#pragma once

// Names the cloud-bouncer's logic and its content agree on: tags, input, animation parameters,
// resource paths and level scenes.
namespace game::bouncer {

// Tags.
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kCloudTag = "Cloud";
inline constexpr const char* kCloudBounceTag = "CloudBounce";
inline constexpr const char* kMushroomTag = "Mushroom";
inline constexpr const char* kMushroomBlueTag = "MushroomBlue";
inline constexpr const char* kMushroomGreenTag = "MushroomGreen";
inline constexpr const char* kFurFlyTag = "FurFly";

// Named input.
inline constexpr const char* kHorizontalAxis = "Horizontal";
inline constexpr const char* kJumpButton = "Jump";
inline constexpr const char* kVerticalButton = "Vertical";
inline constexpr const char* kSubmitButton = "Submit";  // the menus' Enter
inline constexpr const char* kCancelButton = "Cancel";  // the menus' Escape

// Animation parameters.
inline constexpr const char* kSpeedParameter = "Speed";
inline constexpr const char* kIsGroundedParameter = "IsGrounded";
inline constexpr const char* kVSpeedParameter = "vSpeed";
inline constexpr const char* kIsHitParameter = "IsHit";
inline constexpr const char* kIsTouchedParameter = "IsTouched";

// Templates by resource path.
inline constexpr const char* kCloudPath = "Prefabs/Cloud";
inline constexpr const char* kCloudParticlePath = "Prefabs/CloudParticle";

// Level scenes.
inline constexpr const char* kSkyClouds = "SkyClouds";
inline constexpr const char* kFurForest = "FurForest";
inline constexpr const char* kDusk = "Dusk";

}  // namespace game::bouncer
