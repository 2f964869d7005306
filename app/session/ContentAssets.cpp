/*
 * Connects the game's art and sound to the engine's interfaces and warms up its audio.
 * PreloadClips gathers the fixed game clips plus those attached to audio sources in the loaded
 * scenes, then hands each to the current audio backend. It works on whatever scene is active at
 * the time, so clips of a scene loaded later are not picked up from its sources.
 */
#include "app/session/ContentAssets.h"

#include "content/art/ProceduralArt.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "content/sound/GameClips.h"
#include "content/sound/SoundSynth.h"

namespace session {

// The object is built on the first call and shared by later ones, so callers may keep the
// reference but do not own it.
const engine::SpriteArtSource& ContentArt() {
    static const content::ProceduralArt art;
    return art;
}

const engine::ClipSynth& ContentSynth() {
    static const content::SoundSynth synth;
    return synth;
}

void ContentClips(std::vector<const engine::AudioClip*>& out) {
    // Assignment replaces whatever the vector held, so ClipsToPreload has to call this before
    // adding its own clips.
    out = {&content::clips::MusicGame(), &content::clips::Jump(), &content::clips::Coin(),
           &content::clips::GameOver()};
}

void ClipsToPreload(std::vector<const engine::AudioClip*>& out) {
    ContentClips(out);
    std::vector<engine::AudioSource*> sources;
    auto& scenes = engine::SceneManager::Current();
    // There may be no active scene, while the persistent scene is searched regardless.
    if (const engine::Scene* s = scenes.activeScene()) s->FindObjectsOfType(sources);
    scenes.persistentScene().FindObjectsOfType(sources);
    for (const engine::AudioSource* source : sources)
        if (source->clip) out.push_back(source->clip);
}

void PreloadClips() {
    std::vector<const engine::AudioClip*> clips;
    ClipsToPreload(clips);
    engine::AudioBackend& audio = engine::AudioBackend::Current();
    // Clips are not deduplicated, so one that is both in the fixed list and on a source is passed
    // twice.
    for (const engine::AudioClip* clip : clips) audio.Preload(*clip);
}

}  // namespace session
