/*
 * Plays music and effects through two separate sources and applies one stored sound switch to
 * both. Start sets the mute flags before it starts the music; SetSoundOff stores the switch, then
 * sets the flags, then pauses or resumes. Play requests are not blocked while the sound is off,
 * only muted at the source.
 */
#include "game/step/core/SoundManager.h"

#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "game/step/core/GameManager.h"

namespace game {

void SoundManager::OnEnable() { SubscribeWhileEnabled<&SoundManager::PlayCoinFX>(GameManager::OnSetDiamond); }

// A stored "off" mutes the sources before the music starts.
void SoundManager::Start() {
    SetSourcesMuted(IsSoundOff());
    PlayMusic(musicGame);
}

void SoundManager::PlayMusicGame() { PlayMusic(musicGame); }

void SoundManager::PlayMusicGameOver() {
    if (music) music->Stop();
    playFX(musicGameOver, 1.0f);
    // The mute flags act on the audio sources alone, so the vibration has to ask the switch
    // itself.
    if (!IsSoundOff()) engine::Application::Vibrate(kFallVibrationMs);
}

void SoundManager::PlayJumpFX() { playFX(jumpFX, 0.5f); }

void SoundManager::MuteAllMusic() {
    if (music) music->Pause();
    if (fx) fx->Pause();
}

void SoundManager::UnmuteAllMusic() {
    if (music) music->Play();
    if (fx) fx->Play();
}

bool SoundManager::IsSoundOff() const { return engine::Preferences::Current().GetInt(kSoundOffKey, 0) == 1; }

void SoundManager::SetSoundOff(bool off) {
    auto& prefs = engine::Preferences::Current();
    // On is stored as no key at all, which IsSoundOff reads as its default 0.
    if (off)
        prefs.SetInt(kSoundOffKey, 1);
    else
        prefs.DeleteKey(kSoundOffKey);
    prefs.Save();
    SetSourcesMuted(off);
    if (off)
        MuteAllMusic();
    else
        UnmuteAllMusic();
}

void SoundManager::SetSourcesMuted(bool muted) {
    if (music) music->mute = muted;
    if (fx) fx->mute = muted;
}

void SoundManager::PlayCoinFX(int /*p*/) { playFX(coinFX, 1.0f); }

// A missing source is a scene error; it is skipped rather than dereferenced.
void SoundManager::PlayMusic(const engine::AudioClip* a) {
    engine::AudioSource* source = music.Get();
    if (source == nullptr) return;
    if (source->clip != nullptr) source->Stop();
    source->clip = a;
    source->Play();
}

void SoundManager::playFX(const engine::AudioClip* a) { playFX(a, 1.0f); }

void SoundManager::playFX(const engine::AudioClip* a, float volumeScale) {
    engine::AudioSource* source = fx.Get();
    if (source == nullptr) return;
    // Looks only at a clip set on the source itself; without one, nothing is stopped and an
    // earlier one-shot may still be sounding.
    if (source->clip != nullptr) source->Stop();
    source->PlayOneShot(a, volumeScale);
}

}  // namespace game
