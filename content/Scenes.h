#pragma once
#include "content/Games.h"

namespace content {

// Registers the step game's content with the engine: every sprite with engine::SpriteLibrary,
// the templates with engine::Templates ("Step0".."Step4", "AdsManager") and the "Game" scene
// with engine::SceneManager at build index 0. Safe to call more than once.
void RegisterScenes();

}  // namespace content
