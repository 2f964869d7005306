/*
 * Hands out the game's clips, each a function-local static built on its first call and shared by
 * later ones. The names must match SoundSynth's recipes, or synthesis returns false.
 */
#include "content/sound/GameClips.h"

#include "content/sound/SoundSynth.h"

namespace content::clips {

const engine::AudioClip& Jump() {
    static const engine::AudioClip clip{"jump", SoundSynth::kJumpSeconds};
    return clip;
}

const engine::AudioClip& Coin() {
    static const engine::AudioClip clip{"coin", SoundSynth::kCoinSeconds};
    return clip;
}

const engine::AudioClip& GameOver() {
    static const engine::AudioClip clip{"game_over", SoundSynth::kGameOverSeconds};
    return clip;
}

const engine::AudioClip& MusicGame() {
    static const engine::AudioClip clip{"music_game", SoundSynth::kMusicSeconds};
    return clip;
}

}  // namespace content::clips
