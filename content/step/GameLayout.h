#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/step/core/StepGeometry.h"

// The world geometry of the "Game" scene, in world units. The values hang together: the
// staircase, the jump, the landing ray and the camera all assume them (docs/content.md).
namespace content::layout {

// Physics layers. The landing ray skips layer 2, so the player's and the hazard's colliders
// live there; the platforms have a layer of their own.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kPlatformLayer = 8;

// The staircase: step n (counted from 0) is at kLastPos + (n + 1) x (kSmallSpace, kStepRise).
inline constexpr float kSmallSpace = 3.0f;
inline constexpr float kStepRise = game::kStepRise;
inline constexpr engine::Vec2 kLastPos{0.0f, 0.0f};
inline constexpr engine::Vec2 kFirstStep{kLastPos.x + kSmallSpace, kLastPos.y + kStepRise};

// A platform: its collider, centred on its position, and where its children stand.
inline constexpr engine::Vec2 kPlatformSize{2.0f, 0.5f};
inline constexpr engine::Vec3 kDiamondOffset{0.0f, 0.3f, 0.0f};
inline constexpr engine::Vec3 kMarkerOffset{-0.62f, 0.85f, 0.0f};  // the flag's pole on the left end

// The player stands 1.2 above a diamond spot (as after a continue), 1.5 above the platform's
// centre: the landing ray (2 long) reaches 0.5 below the centre, through the whole platform.
inline constexpr float kPlayerAboveDiamond = 1.2f;
inline constexpr float kPlayerAbovePlatform = kDiamondOffset.y + kPlayerAboveDiamond;
inline constexpr engine::Vec3 kPlayerStart{kFirstStep.x, kFirstStep.y + kPlayerAbovePlatform, 0.0f};
// The player's collider (for the hazard's trigger): the body, clear of the platform's top.
inline constexpr engine::Vec2 kPlayerColliderSize{0.9f, 1.5f};
inline constexpr engine::Vec2 kPlayerColliderOffset{0.0f, -0.35f};

// The camera: 12.5 units of half height show 7.03 units either side on a 9:16 screen, so the
// next two steps (6 units right) are in view. It sits 3.5 below the player (yDecal).
inline constexpr float kOrthographicSize = 12.5f;
// The view's rule on other screens: it always shows those 25 units of height, and on screens
// narrower than 9:16 it grows taller instead, so that it never shows less than the 14.06 units
// of width a 9:16 screen shows (Camera::referenceAspect). Wider screens see more to the sides.
inline constexpr float kReferenceAspect = 9.0f / 16.0f;
inline constexpr float kCameraZ = -10.0f;
inline constexpr float kCameraYDecal = -3.5f;
inline constexpr engine::Vec3 kCameraStart{kPlayerStart.x, kPlayerStart.y + kCameraYDecal, kCameraZ};

// The hazard: a trigger box whose right edge is just behind the spike tips, and the spike row,
// turned so its local x is the world's y. Both are centred where the camera's centre is when
// the hazard is level with the player (3.5 below it) and reach 19.5 units up and down: the
// view's 12.5 plus 7 for the hazard's lag behind the player's height (it closes the gap at 1/s,
// so steady jumping up 6 units a second leaves it about 6 below).
inline constexpr engine::Vec2 kHazardTriggerSize{3.0f, 39.0f};
inline constexpr engine::Vec2 kHazardTriggerOffset{-1.35f, kCameraYDecal};
inline constexpr float kSpikeRowScale = 12.0f;  // the row's +-1.63 local units: +-19.56 world units
inline constexpr engine::Vec3 kSpikeRowPosition{0.0f, kCameraYDecal, 0.0f};
inline constexpr float kSpikeRowTurn = 90.0f;  // degrees: local x points up
inline constexpr engine::Vec3 kWallPosition{-4.2f, kCameraYDecal, 0.0f};  // an 8 x 40 block left of the spikes
// Its back piece: the wall's sprite mirrored and stretched 12 times (96 units), overlapping the
// wall's left unit so no seam shows.
inline constexpr float kWallBackStretch = 12.0f;
inline constexpr engine::Vec3 kWallBackPosition{kWallPosition.x - 4.0f - 4.0f * kWallBackStretch + 1.0f, kCameraYDecal, 0.0f};

// Drawing order of the world's sprites (the spikes take 5..205, set by the hazard).
inline constexpr int kPlatformOrder = 0;
inline constexpr int kMarkerOrder = 1;
inline constexpr int kDiamondOrder = 2;
inline constexpr int kWallOrder = 4;
inline constexpr int kSpikeOrder = 5;
inline constexpr int kPlayerOrder = 300;  // over the wall, so the player is never hidden
inline constexpr int kMaskOrder = 301;
inline constexpr int kShadowOrder = kPlayerOrder - 1;  // under the player's feet, over the step

// The backdrop lies on sorting layers below the world's (0), so whatever order the parallax
// sprites get from their scale (-1 to 3) they stay behind the staircase, the wall and the player.
inline constexpr int kBackdropLayer = -2;  // the full-view wash
inline constexpr int kParallaxLayer = -1;  // the drifting clouds
inline constexpr int kParallaxTemplateOrder = 0;  // kept by sprites placed ahead of the player
// The clouds and the shadow are drawn opaque and see-through by their tint: faint, so the
// clouds stay low-contrast on every palette colour.
inline constexpr engine::Color kParallaxTint{1.0f, 1.0f, 1.0f, 0.14f};
inline constexpr engine::Color kShadowTint{1.0f, 1.0f, 1.0f, 0.45f};
// The wash hangs in front of the camera (a child of it), inside its clip planes.
inline constexpr engine::Vec3 kBackdropOffset{0.0f, 0.0f, 20.0f};
// The shadow under the player's feet (the player's sprite is 2.5 tall about its centre).
inline constexpr engine::Vec3 kShadowOffset{0.0f, -1.3f, 0.0f};  // on the step's top face

// The clouds present when the scene starts, around and ahead of the first view (x from -4 to 10,
// y from -12.5 to 12.5), the lower third included: where, how large (the parallax factor), and
// the sorting order the row rule gives that scale.
struct SceneCloud {
    engine::Vec2 position;
    float scale;
    int sortingOrder;
};
inline constexpr SceneCloud kSceneClouds[] = {
    {{-2.5f, 8.5f}, 2.8f, 2},  {{5.5f, 5.0f}, 1.6f, 1},  {{8.0f, -3.5f}, 3.0f, 3}, {{-0.5f, -8.0f}, 2.6f, 2},
    {{7.0f, 11.0f}, 2.2f, 2},  {{1.5f, 1.0f}, 1.0f, -1}, {{2.5f, -4.5f}, 1.4f, 1}, {{12.0f, 7.0f}, 1.8f, 1},
    {{15.0f, 12.0f}, 2.4f, 2}, {{-3.0f, -1.5f}, 1.2f, 1}, {{9.0f, 2.0f}, 1.3f, 1},  {{4.5f, -10.5f}, 2.0f, 2},
    {{0.5f, 5.5f}, 0.8f, 0},   {{6.0f, -7.5f}, 1.7f, 1},  {{10.5f, -11.0f}, 2.9f, 2}, {{20.0f, 4.0f}, 1.5f, 1},
};

}  // namespace content::layout
