#pragma once
#include "engine/core/Object.h"

namespace engine {

struct AudioClip;

// Where audio sources send what they want heard: the desktop front end mixes it, tests
// record it. A source is named by its object id, so a backend can keep one voice group per
// source without holding a pointer into the scene. Volumes are effective: the source's
// volume, times the one-shot scale, 0 when muted. Every call has a do-nothing default.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `clip` from its beginning as the source's own sound, replacing the previous one.
    virtual void Play(ObjectId /*source*/, const AudioClip& /*clip*/, bool /*loop*/, float /*volume*/) {}
    // Silences everything the source plays, one-shots included.
    virtual void Stop(ObjectId /*source*/) {}
    // Holds / resumes everything the source plays, one-shots included.
    virtual void Pause(ObjectId /*source*/) {}
    virtual void UnPause(ObjectId /*source*/) {}
    // Plays `clip` once on top of whatever the source already plays.
    virtual void PlayOneShot(ObjectId /*source*/, const AudioClip& /*clip*/, float /*volume*/) {}
    // Makes `clip` ready to start at once (a backend that synthesizes sounds does it now).
    virtual void Preload(const AudioClip& /*clip*/) {}

    // The engine's backend; a silent one when none is set, so sources never check.
    static AudioBackend& Current();
    // Makes `backend` current; nullptr restores the silent one. The backend must stay alive
    // while it is current.
    static void SetCurrent(AudioBackend* backend);
};

}  // namespace engine
