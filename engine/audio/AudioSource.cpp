/*
 * Tracks a source's own clip by timestamps and forwards each action to the current backend under
 * the source's object id. Nothing is reported back: whether the clip has ended is worked out from
 * real time against its length, so `playing_` stays set after a natural end until Stop or another
 * Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), loop(other.loop), volume(other.volume), mute(other.mute) {}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("Can not play a disabled audio source");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    // Held one-shots resume here too, even when the clip below starts afresh.
    if (paused_) {
        // A held clip resumes where it was, unless it was replaced or had already ended.
        const bool resumesClip = playing_ != nullptr && playing_ == clip &&
                                 (playingLoops_ || Elapsed() < static_cast<double>(playing_->length));
        UnPause();
        if (resumesClip) return;
    }
    if (clip == nullptr) return;
    playing_ = clip;
    playingLoops_ = loop;
    startedAt_ = Time::realtimeSinceStartup();
    sounding_ = true;
    AudioBackend::Current().Play(GetId(), *clip, loop, EffectiveVolume());
}

void AudioSource::Stop() {
    playing_ = nullptr;
    paused_ = false;
    sounding_ = false;
    AudioBackend::Current().Stop(GetId());
}

void AudioSource::Pause() {
    // A second Pause must not move `pausedAt_`, or the time already held would count as played.
    if (paused_) return;
    paused_ = true;
    pausedAt_ = Time::realtimeSinceStartup();
    AudioBackend::Current().Pause(GetId());
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Started at 10, paused at 12 and resumed at 20, the start becomes 18, so Elapsed continues
    // from 2.
    startedAt_ += Time::realtimeSinceStartup() - pausedAt_;
    AudioBackend::Current().UnPause(GetId());
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (oneShot == nullptr) {
        Log::Warning("PlayOneShot was called with no audio clip");
        return;
    }
    if (!CanPlay()) return;
    sounding_ = true;
    AudioBackend::Current().PlayOneShot(GetId(), *oneShot, EffectiveVolume() * volumeScale);
}

double AudioSource::Elapsed() const {
    const double now = paused_ ? pausedAt_ : Time::realtimeSinceStartup();
    return now - startedAt_;
}

bool AudioSource::isPlaying() const {
    if (playing_ == nullptr || paused_) return false;
    return playingLoops_ || Elapsed() < static_cast<double>(playing_->length);
}

void AudioSource::OnDisable() {
    // Pause can be called with nothing sounding; stopping then clears the flag, so the source is
    // not still paused when enabled again.
    if (sounding_ || paused_) Stop();
}

}  // namespace engine
