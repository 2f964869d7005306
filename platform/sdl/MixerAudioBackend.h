#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"

struct Mix_Chunk;

namespace platform::sdl {

// How the mixer opens.
struct MixerSettings {
    int sampleRate = 44100;   // Hz
    int bufferSamples = 512;  // device buffer: ~12 ms at 44.1 kHz, so a tap is heard at once
    int channels = 24;        // mixer voices in all
    int ownChannels = 6;      // voices kept for the sources' own clips (music); the rest play one-shots
};

// One voice of a source, for tests and diagnostics.
struct Voice {
    int channel = -1;
    int volume = 0;  // 0..128, the mixer's scale
    bool paused = false;
};

// The engine's audio on SDL2_mixer. Every clip is synthesized once by the ClipSynth (at
// Preload, or on its first play) and stays loaded as a mixer chunk, so a sound starts within
// one device buffer of the frame that plays it. A source's own clip plays on a voice kept for
// it; its one-shots take free voices, overlapping at their own volumes (the oldest one-shot
// gives way when all are busy). Stop, Pause and UnPause act on every voice of the source.
// While no voice is playing unpaused (the game paused: every source paused), the device rests:
// its thread is held before it asks for the next buffer, so it stops waking (SDL's own pause
// still wakes it every buffer to write silence), and the paused voices go on from where they
// were once one plays again. Needs SDL's audio subsystem to be running.
class MixerAudioBackend final : public engine::AudioBackend {
public:
    explicit MixerAudioBackend(const engine::ClipSynth& synth, const MixerSettings& settings = {});
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Whether the audio device opened; without it every call does nothing.
    bool ok() const { return open_; }
    int sampleRate() const { return sampleRate_; }

    // Synthesizes `clip` and keeps it loaded, unless it already is.
    void Preload(const engine::AudioClip& clip) override;
    int loadedCount() const { return static_cast<int>(clips_.size()); }

    void Play(engine::ObjectId source, const engine::AudioClip& clip, bool loop, float volume) override;
    void Stop(engine::ObjectId source) override;
    void Pause(engine::ObjectId source) override;
    void UnPause(engine::ObjectId source) override;
    void PlayOneShot(engine::ObjectId source, const engine::AudioClip& clip, float volume) override;

    // The voices of `source` that are playing now (paused ones included).
    void Voices(engine::ObjectId source, std::vector<Voice>& out) const;
    // Whether the device rests (no voice plays unpaused).
    bool resting() const { return resting_; }

private:
    struct LoadedClip {
        std::string name;
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;  // null when the synth had nothing for the clip
    };
    Mix_Chunk* Chunk(const engine::AudioClip& clip);
    // The voice for the source's own clip: the one it has, a free kept one, or -1.
    int OwnChannel(engine::ObjectId source);
    // Plays on `channel` (-1: any free one-shot voice); returns the voice or -1.
    int Start(int channel, Mix_Chunk* chunk, bool loop, float volume, engine::ObjectId source);
    // Holds the device while no voice plays unpaused; lets it go before one does.
    void RestIfSilent();
    void Wake();

    const engine::ClipSynth& synth_;
    MixerSettings settings_;
    bool open_ = false;
    int sampleRate_ = 0;
    std::uint32_t device_ = 0;  // the SDL audio device the mixer opened (0: not found)
    bool resting_ = false;      // the device's lock is held
    std::vector<std::unique_ptr<LoadedClip>> clips_;
    std::unordered_map<const engine::AudioClip*, LoadedClip*> byClip_;
    std::vector<engine::ObjectId> owner_;  // per voice: the source that last played on it
};

}  // namespace platform::sdl
