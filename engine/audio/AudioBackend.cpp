/*
 * Looks up the backend on every call, so a change through SetCurrent reaches sources at their next
 * sound.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/detail/EngineState.h"

namespace engine {

AudioBackend& AudioBackend::Current() {
    detail::EngineState& s = detail::State();
    return s.audio != nullptr ? *s.audio : s.silentAudio;
}

void AudioBackend::SetCurrent(AudioBackend* backend) { detail::State().audio = backend; }

}  // namespace engine
