#pragma once
#include "engine/scene/Component.h"

namespace engine {

struct AudioClip;

// Plays clips on a scene object through the current AudioBackend: one clip of its own
// (Play/Stop/Pause/UnPause) and any number of overlapping one-shots. Settings are read when
// a sound starts; changing them later affects the next one.
//
// isPlaying() follows the source's own clip only: true from Play until Stop, or until a
// non-looping clip's length has passed in real time; false while paused. One-shots are
// fire-and-forget and not tracked. Disabling or destroying the source stops its sounds, and
// a source that is not active and enabled refuses to play (with a warning).
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;  // the source's own clip; null = none
    bool loop = false;                // the own clip restarts at its end
    float volume = 1.0f;              // 0..1
    bool mute = false;                // plays at volume 0 while set

    AudioSource() = default;
    // A copy takes the settings, not the playback.
    AudioSource(const AudioSource& other);

    // Starts the clip from its beginning. On a paused source, resumes what was paused instead
    // (the clip where it was held, if it is still the assigned one). Without a clip, does
    // nothing beyond that resume.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Holds / resumes the clip and the one-shots.
    void Pause();
    void UnPause();
    // Plays `oneShot` once at volume × volumeScale, on top of what plays; leaves `clip` alone.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);

    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    void OnDisable() override;

private:
    float EffectiveVolume() const { return mute ? 0.0f : volume; }
    bool CanPlay() const;
    // Real seconds the current clip has played (pauses excluded).
    double Elapsed() const;

    const AudioClip* playing_ = nullptr;  // the clip Play started; null when stopped
    bool playingLoops_ = false;
    bool paused_ = false;
    bool sounding_ = false;  // something may be heard: set by Play and PlayOneShot, cleared by Stop
    double startedAt_ = 0.0; // real time the clip started, moved on by the time spent paused
    double pausedAt_ = 0.0;  // real time of the pause
};

}  // namespace engine
