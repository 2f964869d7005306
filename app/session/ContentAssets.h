#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/render/SpriteArt.h"

namespace session {

// The art source of content/.
const engine::SpriteArtSource& ContentArt();
// The clip synth of content/.
const engine::ClipSynth& ContentSynth();
// The clips the game plays, to synthesize at start.
void ContentClips(std::vector<const engine::AudioClip*>& out);
// Those and the clips of the loaded scenes' audio sources: all that a front end synthesizes
// ahead, so that no sound is made while playing.
void ClipsToPreload(std::vector<const engine::AudioClip*>& out);
// Has the engine's audio backend make all of those ready (every front end, once the scene is
// loaded).
void PreloadClips();

}  // namespace session
