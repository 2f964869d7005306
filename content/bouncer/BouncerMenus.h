#pragma once

namespace engine {
class Scene;
}

namespace content {

// The cloud-bouncer's screens around its levels, and their places in its build list (the
// menu buttons load them by index; the first level, SkyClouds, is at 1).
inline constexpr const char* kTitleName = "Title";
inline constexpr const char* kMenuName = "Menu";
inline constexpr const char* kLoseName = "Lose";
inline constexpr const char* kPlayName = "Play";
inline constexpr const char* kOptionsName = "Options";
inline constexpr const char* kRewardsName = "Rewards";
inline constexpr const char* kLoginName = "Login";
inline constexpr const char* kCharacterName = "Character";
inline constexpr int kTitleBuildIndex = 0;
inline constexpr int kMenuBuildIndex = 2;
inline constexpr int kLoseBuildIndex = 3;
inline constexpr int kPlayBuildIndex = 4;
inline constexpr int kOptionsBuildIndex = 5;
inline constexpr int kRewardsBuildIndex = 6;
inline constexpr int kLoginBuildIndex = 7;
inline constexpr int kCharacterBuildIndex = 8;

// Title: start the game, open the menu or the showcase, exit (back to the title).
void BuildTitle(engine::Scene& scene);
// The hub: a button for every other screen, and back to the title.
void BuildMenu(engine::Scene& scene);
// Game over: the score, restart, menu, title.
void BuildLose(engine::Scene& scene);
// Ready to play: the running score, start, give up (the lose screen), menu.
void BuildPlay(engine::Scene& scene);
// Options: the sound toggle, menu.
void BuildOptions(engine::Scene& scene);
// Rewards: the counting "N%" label, menu.
void BuildRewards(engine::Scene& scene);
// Login: a mock form (two fields and a sign-in that only goes to the menu; nothing is sent).
void BuildLogin(engine::Scene& scene);
// The showcase: the selected monster, arrows to page through the ten, menu.
void BuildCharacter(engine::Scene& scene);

// A small "Menu" button in a level's top-left corner, on the level's own canvas, and the
// level's controls hint (game::ControlsHint) below it.
void AddLevelMenuButton(engine::Scene& scene);

}  // namespace content
