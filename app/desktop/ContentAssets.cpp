/*
 * Hands out one shared art source and one shared clip synth, built on the first call and kept
 * until the program ends, and lists four clips in place of whatever the caller's vector held.
 */
#include "app/desktop/ContentAssets.h"

#include "content/art/ProceduralArt.h"
#include "content/sound/GameClips.h"
#include "content/sound/SoundSynth.h"

namespace desktop {

const engine::SpriteArtSource& ContentArt() {
    static const content::ProceduralArt art;
    return art;
}

const engine::ClipSynth& ContentSynth() {
    static const content::SoundSynth synth;
    return synth;
}

void ContentClips(std::vector<const engine::AudioClip*>& out) {
    out = {&content::clips::MusicGame(), &content::clips::Jump(), &content::clips::Coin(),
           &content::clips::GameOver()};
}

}  // namespace desktop
