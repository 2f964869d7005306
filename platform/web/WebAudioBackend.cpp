/*
 * Turns engine audio calls into calls on the page, naming clips by small integers and sources by a
 * number made from their id. Both play calls go through ClipId, which synthesizes a clip the first
 * time it is met.
 */
#include "platform/web/WebAudioBackend.h"

#include <algorithm>

#include "platform/web/Bridge.h"

namespace platform::web {

void WebAudioBackend::GestureSeen() { sf_audio_resume(); }

void WebAudioBackend::SetSuspended(bool suspended) { sf_audio_suspend(suspended ? 1 : 0); }

int WebAudioBackend::ClipId(const engine::AudioClip& clip) {
    if (const auto it = clips_.find(&clip); it != clips_.end()) return it->second;
    int id = 0;
    samples_.clear();
    if (synth_.Synthesize(clip, kSampleRate, samples_) && !samples_.empty()) {
        // Failed clips take an entry too, so numbers stay unique: if the second clip fails, the
        // third still gets 3.
        const int next = static_cast<int>(clips_.size()) + 1;
        if (sf_audio_clip(next, samples_.data(), static_cast<int>(samples_.size()), kSampleRate)) id = next;
    }
    // A 0 is remembered as well, so a clip without samples is not synthesized again at each play.
    clips_.emplace(&clip, id);
    return id;
}

void WebAudioBackend::Play(engine::ObjectId source, const engine::AudioClip& clip, bool loop, float volume) {
    if (const int id = ClipId(clip)) sf_audio_play(Key(source), id, loop ? 1 : 0, std::clamp(volume, 0.0f, 1.0f), 1);
}

void WebAudioBackend::Stop(engine::ObjectId source) { sf_audio_stop(Key(source)); }

void WebAudioBackend::Pause(engine::ObjectId source) { sf_audio_pause(Key(source), 1); }

void WebAudioBackend::UnPause(engine::ObjectId source) { sf_audio_pause(Key(source), 0); }

void WebAudioBackend::PlayOneShot(engine::ObjectId source, const engine::AudioClip& clip, float volume) {
    if (const int id = ClipId(clip)) sf_audio_play(Key(source), id, 0, std::clamp(volume, 0.0f, 1.0f), 0);
}

}  // namespace platform::web
