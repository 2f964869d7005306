/*
 * Plays clips through the mixer backend on an SDL audio device and checks the voices it reports. A
 * synthesizer that makes plain sine tones stands behind it and counts its requests, which shows
 * when a clip is made and when a loaded one is reused. The tests act on a source by its id, then
 * read back that source's voices with their volume and paused state. SDL has to be up before the
 * backend is made, and the backend has to be gone before SDL shuts down.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/log/Log.h"
#include "platform/sdl/MixerAudioBackend.h"

namespace {

using platform::sdl::MixerAudioBackend;
using platform::sdl::Voice;

// A tone per clip it knows ("tune", "blip"), counting its calls.
class ToneSynth final : public engine::ClipSynth {
public:
    // Mutable because Synthesize is const. A refused clip counts too, as the count goes up before
    // the name is checked.
    mutable int calls = 0;
    mutable int lastRate = 0;
    bool Synthesize(const engine::AudioClip& clip, int sampleRate, std::vector<std::int16_t>& out) const override {
        ++calls;
        lastRate = sampleRate;
        if (clip.name != "tune" && clip.name != "blip") return false;
        // Seconds times rate: the 2 s "blip" at 44100 Hz becomes 88200 samples.
        out.resize(static_cast<std::size_t>(clip.length * static_cast<float>(sampleRate)));
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<std::int16_t>(8000.0 * std::sin(static_cast<double>(i) * 0.05));
        return true;
    }
};

// SDL's audio on its "dummy" driver: a device that plays into nothing, in real time.
class MixerAudioBackendTest : public ::testing::Test {
protected:
    // The driver is chosen through the environment before SDL_Init, which reads it when audio
    // starts. A skip here leaves out the test body, but TearDown still runs, with backend_
    // possibly null.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << "no SDL audio: " << SDL_GetError();
        backend_ = std::make_unique<MixerAudioBackend>(synth);
        if (!backend_->ok()) GTEST_SKIP() << "the dummy audio device does not open";
    }
    void TearDown() override {
        // The backend lets go of its device while SDL is still running; SDL_Quit first would pull
        // the audio away from under it.
        backend_.reset();
        SDL_Quit();
    }
    std::vector<Voice> VoicesOf(engine::ObjectId source) {
        std::vector<Voice> v;
        backend_->Voices(source, v);
        return v;
    }

    ToneSynth synth;
    std::unique_ptr<MixerAudioBackend> backend_;
    const engine::AudioClip tune{"tune", 5.0f};
    const engine::AudioClip blip{"blip", 2.0f};
    // Two different sources, so that a call on one can be checked against the voices of the other.
    const engine::ObjectId music{1, 1};
    const engine::ObjectId fx{2, 1};
};

TEST_F(MixerAudioBackendTest, ClipsAreSynthesizedOnceAndKeptLoaded) {
    backend_->Preload(tune);
    backend_->Preload(tune);
    // The second Preload finds the clip loaded and does not ask the synthesizer again.
    EXPECT_EQ(synth.calls, 1);
    EXPECT_EQ(synth.lastRate, backend_->sampleRate());
    EXPECT_EQ(backend_->sampleRate(), 44100);
    for (int i = 0; i < 5; ++i) backend_->PlayOneShot(fx, blip, 1.0f);
    EXPECT_EQ(synth.calls, 2) << "a clip not preloaded is made on its first play, once";
    EXPECT_EQ(backend_->loadedCount(), 2);
}

TEST_F(MixerAudioBackendTest, OwnClipReplacesItselfWhileOneShotsOverlapAtTheirVolumes) {
    backend_->Play(music, tune, true, 0.8f);
    backend_->Play(music, tune, true, 0.8f);  // from its start again, on the same voice
    ASSERT_EQ(VoicesOf(music).size(), 1u);
    // Volumes are read back on the mixer's scale of 0 to 128: 0.8 * 128 = 102.4, kept as 102. In
    // the same way 0.5 gives 64 and 1.0 gives 128 below.
    EXPECT_EQ(VoicesOf(music)[0].volume, 102);

    backend_->PlayOneShot(fx, blip, 0.5f);
    backend_->PlayOneShot(fx, blip, 1.0f);
    const std::vector<Voice> voices = VoicesOf(fx);
    ASSERT_EQ(voices.size(), 2u) << "two one-shots sound together";
    EXPECT_EQ(voices[0].volume, 64);
    EXPECT_EQ(voices[1].volume, 128);
    EXPECT_EQ(VoicesOf(music).size(), 1u) << "the music plays on";
}

TEST_F(MixerAudioBackendTest, PauseUnPauseAndStopActOnEveryVoiceOfTheSource) {
    backend_->Play(music, tune, true, 1.0f);
    backend_->PlayOneShot(music, blip, 1.0f);
    backend_->PlayOneShot(fx, blip, 1.0f);
    backend_->Pause(music);
    for (const Voice& v : VoicesOf(music)) EXPECT_TRUE(v.paused) << "voice " << v.channel;
    // The loop above would pass on an empty list, so the count shows that both the own clip and
    // the one-shot are still there.
    EXPECT_EQ(VoicesOf(music).size(), 2u);
    EXPECT_FALSE(VoicesOf(fx)[0].paused) << "other sources are left alone";
    backend_->UnPause(music);
    for (const Voice& v : VoicesOf(music)) EXPECT_FALSE(v.paused);
    backend_->Stop(music);
    EXPECT_TRUE(VoicesOf(music).empty());
    EXPECT_EQ(VoicesOf(fx).size(), 1u);
}

TEST_F(MixerAudioBackendTest, BusyVoicesGiveWayToTheNewestOneShot) {
    // Forty one-shots ask for more voices than are expected to remain: the check below wants at
    // least ten and leaves the exact number open.
    for (int i = 0; i < 40; ++i) backend_->PlayOneShot(fx, blip, 1.0f);
    backend_->Play(music, tune, false, 1.0f);
    EXPECT_EQ(VoicesOf(music).size(), 1u) << "the kept voices are not taken by one-shots";
    EXPECT_GE(VoicesOf(fx).size(), 10u);
}

TEST_F(MixerAudioBackendTest, UnknownClipIsSilentWithOneWarning) {
    engine::CapturingLogSink log;
    const engine::AudioClip unknown{"unknown", 1.0f};
    backend_->Play(music, unknown, false, 1.0f);
    // Another source and the other way of playing, but the same clip: the two requests share one
    // warning.
    backend_->PlayOneShot(fx, unknown, 1.0f);
    EXPECT_TRUE(VoicesOf(music).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

// The game paused (every source paused): the device rests until a voice plays again, and the
// paused voices are still there, paused, to go on from where they were.
TEST_F(MixerAudioBackendTest, DeviceRestsWhileNoVoicePlaysUnpaused) {
    backend_->Play(music, tune, true, 0.6f);
    backend_->PlayOneShot(fx, blip, 1.0f);
    backend_->Pause(music);
    EXPECT_FALSE(backend_->resting()) << "a one-shot still plays";
    backend_->Pause(fx);
    EXPECT_TRUE(backend_->resting());
    // Resting must not drop the voices, or UnPause would have nothing to go on with.
    ASSERT_EQ(VoicesOf(music).size(), 1u);
    EXPECT_TRUE(VoicesOf(music)[0].paused);

    backend_->UnPause(music);
    EXPECT_FALSE(backend_->resting());
    ASSERT_EQ(VoicesOf(music).size(), 1u);
    EXPECT_FALSE(VoicesOf(music)[0].paused);

    // The one-shot of fx has been paused since before, so pausing the music again leaves nothing
    // sounding.
    backend_->Pause(music);
    EXPECT_TRUE(backend_->resting()) << "the one-shot is still paused";
    backend_->PlayOneShot(fx, blip, 1.0f);
    EXPECT_FALSE(backend_->resting()) << "a new sound wakes it";
    // fx holds a paused one-shot and a playing one here. Stop ends both, and the music left over
    // is paused, so the device rests again.
    backend_->Stop(fx);
    EXPECT_TRUE(backend_->resting());
    backend_->UnPause(fx);  // nothing of fx is left to go on
    EXPECT_TRUE(backend_->resting());
    // TearDown closes the device while it rests: that must not wait for its held thread.
}

}  // namespace
