#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipSynth.h"

namespace platform::web {

// The engine's audio on Web Audio. Every clip is synthesized once by the ClipSynth (at
// Preload, or on its first play) into an AudioBuffer that stays loaded, so a tap's sound
// starts in the frame of the tap. A source's own clip replaces the one before; one-shots
// overlap on top (at most 8 a source, the oldest giving way). Pause and UnPause hold and
// resume every voice of the source where it was. The page's audio context starts suspended
// until the first touch, click or key (browsers allow sound only after a gesture).
class WebAudioBackend final : public engine::AudioBackend {
public:
    static constexpr int kSampleRate = 44100;

    explicit WebAudioBackend(const engine::ClipSynth& synth) : synth_(synth) {}

    // Synthesizes `clip` and keeps it loaded, unless it already is.
    void Preload(const engine::AudioClip& clip) override { ClipId(clip); }
    // Resumes the context from inside a user gesture; suspends or resumes it with the page.
    static void GestureSeen();
    static void SetSuspended(bool suspended);

    void Play(engine::ObjectId source, const engine::AudioClip& clip, bool loop, float volume) override;
    void Stop(engine::ObjectId source) override;
    void Pause(engine::ObjectId source) override;
    void UnPause(engine::ObjectId source) override;
    void PlayOneShot(engine::ObjectId source, const engine::AudioClip& clip, float volume) override;

private:
    // The page's id of the clip's buffer; 0 when it has no samples.
    int ClipId(const engine::AudioClip& clip);
    static double Key(engine::ObjectId id) {
        return static_cast<double>(id.index) * 4294967296.0 + static_cast<double>(id.generation);
    }

    const engine::ClipSynth& synth_;
    std::unordered_map<const engine::AudioClip*, int> clips_;
    std::vector<std::int16_t> samples_;
};

}  // namespace platform::web
