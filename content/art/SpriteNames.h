#pragma once
#include <string>

// Names of the sprites the content draws and the scene uses. Every one is registered with
// engine::SpriteLibrary by content::art::RegisterSprites.
namespace content::sprites {

// World.
inline constexpr const char* kPlatformIdle = "platform_idle";    // a step nobody has landed on
inline constexpr const char* kPlatformHit = "platform_hit";      // the step the player stands on
inline constexpr const char* kPlatformAfter = "platform_after";  // a step left behind, falling
inline constexpr const char* kDiamond = "diamond";
inline constexpr const char* kMarkerBest = "marker_best";        // flag on the best score's step
inline constexpr const char* kMarkerLast = "marker_last";        // flag on the last score's step
inline constexpr const char* kPlayerAlive = "player_alive";
inline constexpr const char* kPlayerDead = "player_dead";
inline constexpr const char* kSpike = "spike";
inline constexpr const char* kHazardWall = "hazard_wall";
inline constexpr const char* kBackdrop = "backdrop";            // white to grey wash, painted in the camera's colour
inline constexpr const char* kBackgroundCloud = "background_cloud";  // the drifting parallax sprite
inline constexpr const char* kPlayerShadow = "player_shadow";

// The masks: "mask_0".."mask_6", dead variants "mask_0_dead"..
inline constexpr int kMaskCount = 7;
inline std::string MaskName(int index) { return "mask_" + std::to_string(index); }
inline std::string DeadMaskName(int index) { return MaskName(index) + "_dead"; }

// User interface.
inline constexpr const char* kCurtainLeft = "curtain_left";
inline constexpr const char* kCurtainRight = "curtain_right";
inline constexpr const char* kPanelCard = "panel_card";
inline constexpr const char* kRibbon = "ribbon";
inline constexpr const char* kButtonWide = "button_wide";    // greyscale, tinted by the image colour
inline constexpr const char* kButtonRound = "button_round";  // greyscale, tinted by the image colour
inline constexpr const char* kHudPill = "hud_pill";
inline constexpr const char* kIconHeart = "icon_heart";
inline constexpr const char* kIconDiamond = "icon_diamond";
inline constexpr const char* kIconVideo = "icon_video";
inline constexpr const char* kIconRestart = "icon_restart";
inline constexpr const char* kIconMask = "icon_mask";
inline constexpr const char* kIconClose = "icon_close";
inline constexpr const char* kIconTap = "icon_tap";
inline constexpr const char* kIconCrown = "icon_crown";
inline constexpr const char* kIconLock = "icon_lock";
inline constexpr const char* kIconArrowLeft = "icon_arrow_left";
inline constexpr const char* kIconArrowRight = "icon_arrow_right";
inline constexpr const char* kIconSound = "icon_sound";
inline constexpr const char* kIconSoundMuted = "icon_sound_muted";  // the speaker crossed out

}  // namespace content::sprites
