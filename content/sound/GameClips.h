#pragma once
#include "engine/audio/AudioClip.h"

// The four clips of the step-jumping game. Content owns them for the life of the program; the
// sound manager and its sources only point at them. SoundSynth makes their samples by name.
namespace content::clips {

// A short rising blip.
const engine::AudioClip& Jump();
// A bright two-note chime.
const engine::AudioClip& Coin();
// A falling jingle.
const engine::AudioClip& GameOver();
// The game tune: two bars that loop without a seam.
const engine::AudioClip& MusicGame();

}  // namespace content::clips
