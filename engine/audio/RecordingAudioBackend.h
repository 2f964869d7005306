#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One call a source made of the backend.
struct AudioCall {
    enum class Kind { Play, Stop, Pause, UnPause, PlayOneShot };
    Kind kind = Kind::Play;
    ObjectId source;
    const AudioClip* clip = nullptr;  // Play and PlayOneShot only
    float volume = 0.0f;              // effective volume; Play and PlayOneShot only
    bool loop = false;                // Play only
};

// A backend that keeps every call, for tests. It makes itself current while it lives
// (and puts back the backend that was current before).
class RecordingAudioBackend : public AudioBackend {
public:
    RecordingAudioBackend() : previous_(&AudioBackend::Current()) { AudioBackend::SetCurrent(this); }
    ~RecordingAudioBackend() override {
        if (&AudioBackend::Current() == this) AudioBackend::SetCurrent(previous_);
    }
    RecordingAudioBackend(const RecordingAudioBackend&) = delete;
    RecordingAudioBackend& operator=(const RecordingAudioBackend&) = delete;

    void Play(ObjectId source, const AudioClip& clip, bool loop, float volume) override {
        calls.push_back({AudioCall::Kind::Play, source, &clip, volume, loop});
    }
    void Stop(ObjectId source) override { calls.push_back({AudioCall::Kind::Stop, source}); }
    void Pause(ObjectId source) override { calls.push_back({AudioCall::Kind::Pause, source}); }
    void UnPause(ObjectId source) override { calls.push_back({AudioCall::Kind::UnPause, source}); }
    void PlayOneShot(ObjectId source, const AudioClip& clip, float volume) override {
        calls.push_back({AudioCall::Kind::PlayOneShot, source, &clip, volume});
    }

    // Calls of that kind; from that source only when one is given.
    int Count(AudioCall::Kind kind, ObjectId source = {}) const {
        int n = 0;
        for (const AudioCall& c : calls) n += c.kind == kind && (!source || c.source == source);
        return n;
    }
    void Clear() { calls.clear(); }

    std::vector<AudioCall> calls;

private:
    AudioBackend* previous_;
};

}  // namespace engine
