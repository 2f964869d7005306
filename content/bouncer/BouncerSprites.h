#pragma once

// Names of the cloud-bouncer's sprites (content/bouncer/BouncerArt.cpp draws them).
namespace content::bouncer_sprites {

// The character, a fluffy ball: one sprite per pose of its animation.
inline constexpr const char* kHeroIdle = "hero_idle";
inline constexpr const char* kHeroRunA = "hero_run_a";
inline constexpr const char* kHeroRunB = "hero_run_b";
inline constexpr const char* kHeroJump = "hero_jump";
inline constexpr const char* kHeroFall = "hero_fall";
inline constexpr const char* kHeroHit = "hero_hit";

// Level pieces.
inline constexpr const char* kCloud = "cloud";               // a cloud to stand on
inline constexpr const char* kCloudBounce = "cloud_bounce";  // a springy pink cloud
inline constexpr const char* kMushroomRed = "mushroom_red";
inline constexpr const char* kMushroomBlue = "mushroom_blue";
inline constexpr const char* kMushroomGreen = "mushroom_green";
inline constexpr const char* kSeedIdle = "seed_idle";
inline constexpr const char* kSeedShakeA = "seed_shake_a";
inline constexpr const char* kSeedShakeB = "seed_shake_b";
inline constexpr const char* kTurf = "turf";          // a block of forest ground
inline constexpr const char* kDuskRock = "dusk_rock";  // a block of dusk ground
inline constexpr const char* kCrystal = "crystal";     // breaks when struck hard
inline constexpr const char* kGate = "gate";           // a level's exit
inline constexpr const char* kFurFlyA = "furfly_a";
inline constexpr const char* kFurFlyB = "furfly_b";
inline constexpr const char* kLamp = "lamp";
inline constexpr const char* kGlow = "glow";   // a light's soft glow
inline constexpr const char* kPuff = "puff";   // a cloud puff's particle
inline constexpr const char* kSpark = "spark"; // a light's or a mushroom's particle

// Scenery.
inline constexpr const char* kFarCloud = "far_cloud";
inline constexpr const char* kSun = "sky_sun";
inline constexpr const char* kTree = "forest_tree";
inline constexpr const char* kBush = "forest_bush";
inline constexpr const char* kMoon = "dusk_moon";
inline constexpr const char* kStar = "dusk_star";
inline constexpr const char* kHill = "dusk_hill";
inline constexpr const char* kFern = "near_fern";  // a near silhouette of fronds, tinted
inline constexpr const char* kHaze = "haze";  // a fade to a level's lower colour, tinted
inline constexpr const char* kHazeSolid = "haze_solid";  // that colour below the fade

// The showcase's ten monsters, two poses each (resting, mid-bounce), and the muted-sound icon.
inline constexpr int kMonsterCount = 10;
inline constexpr const char* kMonsterSprites[kMonsterCount][2] = {
    {"monster_1_a", "monster_1_b"},
    {"monster_2_a", "monster_2_b"},
    {"monster_3_a", "monster_3_b"},
    {"monster_4_a", "monster_4_b"},
    {"monster_5_a", "monster_5_b"},
    {"monster_6_a", "monster_6_b"},
    {"monster_7_a", "monster_7_b"},
    {"monster_8_a", "monster_8_b"},
    {"monster_9_a", "monster_9_b"},
    {"monster_10_a", "monster_10_b"}};
// Monster n (1 to 10), pose 0 or 1.
constexpr const char* MonsterSprite(int n, int pose) { return kMonsterSprites[n - 1][pose]; }
inline constexpr const char* kSoundOff = "icon_sound_off";

}  // namespace content::bouncer_sprites
