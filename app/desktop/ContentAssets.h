#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/render/SpriteArt.h"

namespace desktop {

// Registers the build list, sprites and templates of content/'s game "step" or "bouncer"
// (again only when the game changes); false while content registers none.
bool RegisterContentScenes(std::string_view game = "step");

// The art source of content/ (or one that has no art, so sprites draw as plain boxes).
const engine::SpriteArtSource& ContentArt();
// The clip synth of content/ (or one that knows no clip).
const engine::ClipSynth& ContentSynth();
// The clips the game plays, to synthesize at start.
void ContentClips(std::vector<const engine::AudioClip*>& out);

}  // namespace desktop
