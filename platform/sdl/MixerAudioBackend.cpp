/*
 * Plays engine clips on SDL_mixer voices, with owner_ recording which source last used each one. A
 * play turns the clip into a chunk, picks a voice, wakes the device and starts the sound; Stop and
 * Pause search owner_ for the source's voices and may then put the device to rest. Resting means
 * holding the device's lock, so Wake has to come before a sound starts. When the device did not
 * open, owner_ stays empty and no chunk is made.
 */
#include "platform/sdl/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "platform/sdl/QuietSoundLibraries.h"

namespace platform::sdl {
namespace {

constexpr int kOneShotGroup = 1;  // mixer group tag of the one-shot voices

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// SDL_mixer 2.6 does not say which device it opened; it is the one open device of the process
// (ids start at 2 for SDL_OpenAudioDevice, 1 is the old single-device call's).
SDL_AudioDeviceID OpenDevice() {
    for (SDL_AudioDeviceID id = 1; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    // With 0 the device is never put to rest, and sounds play as usual.
    return 0;
}

}  // namespace

MixerAudioBackend::MixerAudioBackend(const engine::ClipSynth& synth, const MixerSettings& settings)
    : synth_(synth), settings_(settings) {
    // Mono 16-bit at exactly the asked rate: SDL converts for the device, so the synthesized
    // samples are played as they are.
    SilenceAlsaErrors();
    int opened = -1;
    {
        const QuietStandardError quiet;  // the libraries' own complaints; the warning below says it
        opened = Mix_OpenAudioDevice(settings.sampleRate, AUDIO_S16SYS, 1, settings.bufferSamples, nullptr, 0);
    }
    if (opened != 0) {
        engine::Log::Warning(std::string("No sound: the audio device does not open: ") + Mix_GetError());
        return;
    }
    open_ = true;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    sampleRate_ = frequency;
    // At least one voice beyond the kept ones is asked for, and the clamp then follows what the
    // mixer really gave. With the defaults and all 24 granted, voices 0 to 5 are reserved, so that
    // a request for any free voice skips them, and 6 to 23 form the one-shot group.
    const int voices = Mix_AllocateChannels(std::max(settings_.channels, settings_.ownChannels + 1));
    settings_.ownChannels = std::clamp(settings_.ownChannels, 0, voices - 1);
    Mix_ReserveChannels(settings_.ownChannels);
    Mix_GroupChannels(settings_.ownChannels, voices - 1, kOneShotGroup);
    owner_.assign(static_cast<std::size_t>(voices), engine::ObjectId{});
    device_ = OpenDevice();
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    Wake();  // closing waits for the device's thread
    // The voices stop before their chunks are freed; the sample buffers go last, with clips_,
    // after this body.
    Mix_HaltChannel(-1);
    for (auto& clip : clips_)
        if (clip->chunk) Mix_FreeChunk(clip->chunk);
    Mix_CloseAudio();
}

void MixerAudioBackend::Preload(const engine::AudioClip& clip) { Chunk(clip); }

Mix_Chunk* MixerAudioBackend::Chunk(const engine::AudioClip& clip) {
    if (!open_) return nullptr;
    if (auto it = byClip_.find(&clip); it != byClip_.end()) return it->second->chunk;
    // Another clip object of the same name shares the loaded samples.
    for (auto& loaded : clips_)
        if (loaded->name == clip.name) {
            byClip_.emplace(&clip, loaded.get());
            return loaded->chunk;
        }
    auto loaded = std::make_unique<LoadedClip>();
    loaded->name = clip.name;
    if (synth_.Synthesize(clip, sampleRate_, loaded->samples) && !loaded->samples.empty()) {
        // The chunk points into samples without copying them, so that vector must stay unchanged
        // while the chunk lives. The length is in bytes: 44100 samples make 88200.
        loaded->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(loaded->samples.data()),
                                          static_cast<Uint32>(loaded->samples.size() * sizeof(std::int16_t)));
    } else {
        engine::Log::Warning("No sound for clip '" + clip.name + "'");
    }
    // The entry is kept even when the chunk is null, so a clip without sound is not synthesized
    // again at each play. byClip_ can hold a plain pointer because the unique_ptr keeps the entry
    // in place as clips_ grows.
    Mix_Chunk* chunk = loaded->chunk;
    byClip_.emplace(&clip, loaded.get());
    clips_.push_back(std::move(loaded));
    return chunk;
}

// The source's present voice is looked for first, or it could end up with two. owner_ is not
// cleared when a clip ends, so Mix_Playing tells whether a voice is free; a paused voice counts as
// playing and is not taken. On -1, Play falls back to a one-shot voice.
int MixerAudioBackend::OwnChannel(engine::ObjectId source) {
    const int kept = settings_.ownChannels;
    for (int c = 0; c < kept; ++c)
        if (owner_[static_cast<std::size_t>(c)] == source) return c;
    for (int c = 0; c < kept; ++c)
        if (!owner_[static_cast<std::size_t>(c)] || !Mix_Playing(c)) return c;
    return -1;
}

int MixerAudioBackend::Start(int channel, Mix_Chunk* chunk, bool loop, float volume, engine::ObjectId source) {
    int played = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (played < 0 && channel < 0) {
        // Every one-shot voice is busy: the oldest gives way.
        const int oldest = Mix_GroupOldest(kOneShotGroup);
        if (oldest >= 0) {
            Mix_HaltChannel(oldest);
            played = Mix_PlayChannel(oldest, chunk, loop ? -1 : 0);
        }
    }
    if (played < 0) return -1;
    Mix_Volume(played, MixerVolume(volume));
    owner_[static_cast<std::size_t>(played)] = source;
    return played;
}

void MixerAudioBackend::Play(engine::ObjectId source, const engine::AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    const int channel = OwnChannel(source);
    if (channel >= 0) Mix_HaltChannel(channel);
    Wake();
    Start(channel, chunk, loop, volume, source);
}

void MixerAudioBackend::PlayOneShot(engine::ObjectId source, const engine::AudioClip& clip, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    Wake();
    Start(-1, chunk, false, volume, source);
}

void MixerAudioBackend::Stop(engine::ObjectId source) {
    for (std::size_t c = 0; c < owner_.size(); ++c)
        if (owner_[c] == source) {
            Mix_HaltChannel(static_cast<int>(c));
            owner_[c] = {};
        }
    RestIfSilent();
}

void MixerAudioBackend::Pause(engine::ObjectId source) {
    for (std::size_t c = 0; c < owner_.size(); ++c)
        if (owner_[c] == source) Mix_Pause(static_cast<int>(c));
    RestIfSilent();
}

void MixerAudioBackend::UnPause(engine::ObjectId source) {
    bool any = false;
    for (std::size_t c = 0; c < owner_.size(); ++c)
        if (owner_[c] == source && Mix_Paused(static_cast<int>(c))) any = true;
    // Waking only for a voice that is really paused keeps the device at rest otherwise, since
    // nothing here would put it back.
    if (any) Wake();
    for (std::size_t c = 0; c < owner_.size(); ++c)
        if (owner_[c] == source) Mix_Resume(static_cast<int>(c));
}

void MixerAudioBackend::RestIfSilent() {
    // The resting_ test keeps the lock from being taken twice, which the single unlock in Wake
    // would not undo.
    if (!open_ || resting_ || device_ == 0) return;
    for (std::size_t c = 0; c < owner_.size(); ++c) {
        const int channel = static_cast<int>(c);
        if (Mix_Playing(channel) && !Mix_Paused(channel)) return;
    }
    // Taken between two buffers: the thread waits here until Wake, and no voice moves on meanwhile.
    SDL_LockAudioDevice(device_);
    resting_ = true;
}

void MixerAudioBackend::Wake() {
    if (!resting_) return;
    resting_ = false;
    SDL_UnlockAudioDevice(device_);
}

void MixerAudioBackend::Voices(engine::ObjectId source, std::vector<Voice>& out) const {
    out.clear();
    for (std::size_t c = 0; c < owner_.size(); ++c) {
        const int channel = static_cast<int>(c);
        // Mix_Playing drops voices whose clip has ended though owner_ still names the source; a
        // volume of -1 reads the level without changing it.
        if (owner_[c] == source && Mix_Playing(channel))
            out.push_back({channel, Mix_Volume(channel, -1), Mix_Paused(channel) != 0});
    }
}

}  // namespace platform::sdl
