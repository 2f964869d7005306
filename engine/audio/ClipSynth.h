#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Makes the samples of audio clips. Content supplies one; the audio backend asks it once per
// clip at start-up and keeps the result loaded, so a sound starts in the frame it is played.
class ClipSynth {
public:
    virtual ~ClipSynth() = default;
    // Mono 16-bit samples at `sampleRate`; false when the synth does not know the clip.
    virtual bool Synthesize(const AudioClip& clip, int sampleRate, std::vector<std::int16_t>& out) const = 0;
};

}  // namespace engine
