#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/ClipSynth.h"

namespace content {

// Synthesizes the game's four clips (content/sound/GameClips.h) from oscillators, envelopes and
// seeded noise, so the same rate always gives the same samples. Each clip is exactly its
// AudioClip::length long; the music's notes all die away before its end, so it loops cleanly.
class SoundSynth : public engine::ClipSynth {
public:
    static constexpr float kJumpSeconds = 0.14f;
    static constexpr float kCoinSeconds = 0.32f;
    static constexpr float kGameOverSeconds = 1.4f;
    static constexpr float kMusicSeconds = 4.0f;  // two bars of 4/4 at 120 beats a minute

    bool Synthesize(const engine::AudioClip& clip, int sampleRate, std::vector<std::int16_t>& out) const override;
};

}  // namespace content
