#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/step/core/SceneServices.h"

namespace engine {
struct AudioClip;
}

namespace game {

// The game's music and effects, on two sources set in the scene: `music` plays the music
// clips (looping is the source's setting), `fx` plays effects as one-shots so that they can
// overlap. Starts the game music before the first frame and plays the coin sound on every
// write of the diamond count.
class SoundManager : public SceneServices {
public:
    engine::Ref<engine::AudioSource> music;      // plays the music clips
    engine::Ref<engine::AudioSource> fx;         // plays the effects and the game-over jingle
    const engine::AudioClip* musicGame = nullptr;      // music during play
    const engine::AudioClip* musicGameOver = nullptr;  // jingle at a game over
    const engine::AudioClip* jumpFX = nullptr;         // sound of a jump
    const engine::AudioClip* coinFX = nullptr;         // sound of a diamond count change

    // The game music from its beginning.
    void PlayMusicGame();
    // Stops the music and plays the game-over jingle on the effects source; with the sound on,
    // the device also gives a short vibration (the fall), which the sound switch turns off too.
    void PlayMusicGameOver();
    static constexpr int kFallVibrationMs = 120;
    // The jump sound, at half volume.
    void PlayJumpFX();
    // Pauses both sources.
    void MuteAllMusic();
    // Tells both sources to play.
    void UnmuteAllMusic();
    // The player's sound switch, kept in the preferences store (kSoundOffKey = 1 while off) and
    // applied at every scene start. Off pauses both sources and mutes every sound started
    // later; on lifts the mute and tells both sources to play again.
    void SetSoundOff(bool off);
    bool IsSoundOff() const;

    static constexpr const char* kSoundOffKey = "SOUND_OFF";

    void OnEnable() override;
    void Start() override;

private:
    // OnSetDiamond handler; the count is not used.
    void PlayCoinFX(int p);
    // Replaces the music source's clip with `a` and plays it from its beginning.
    void PlayMusic(const engine::AudioClip* a);
    void playFX(const engine::AudioClip* a);
    // Plays `a` once on the effects source; stops the source's own clip first, if it has one.
    void playFX(const engine::AudioClip* a, float volumeScale);
    // Sets the mute flag of both sources.
    void SetSourcesMuted(bool muted);
};

}  // namespace game
