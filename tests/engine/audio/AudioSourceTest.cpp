/*
 * Checks what an AudioSource tells the audio backend and what it reports about itself. A recording
 * backend stores the calls in order, and the tests compare them with isPlaying and isPaused. The
 * source keeps its own clock for the end of a clip, so frames have to be run for a clip to finish.
 * Clip lengths and frame times are multiples of a quarter second, which keeps the sums exact.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using engine::AudioCall;
using Kind = engine::AudioCall::Kind;

namespace {

class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        source = &scene().Create({.name = "Source"}).AddComponent<engine::AudioSource>();
        source->clip = &second;
    }
    // Nothing in this fixture installs the recorder: constructing it is enough for the sources'
    // calls to arrive here.
    engine::RecordingAudioBackend audio;
    engine::AudioClip second{"second", 1.0f};
    engine::AudioClip other{"other", 5.0f};
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInRealTimeEvenWhenGameTimeIsStopped) {
    engine::Time::SetTimeScale(0.0f);
    source->volume = 0.8f;
    source->Play();
    ASSERT_EQ(audio.calls.size(), 1u);
    EXPECT_EQ(audio.calls[0].kind, Kind::Play);
    EXPECT_EQ(audio.calls[0].source, source->GetId());
    EXPECT_EQ(audio.calls[0].clip, &second);
    EXPECT_FLOAT_EQ(audio.calls[0].volume, 0.8f);
    EXPECT_FALSE(audio.calls[0].loop);
    // Three frames make 0.75 s of the 1 s clip, and the fourth reaches its end although the time
    // scale is 0.
    driver.Frames(3, 0.25f);
    EXPECT_TRUE(source->isPlaying());
    driver.Frame(0.25f);
    EXPECT_FALSE(source->isPlaying()) << "a non-looping clip ends after its length";

    source->loop = true;
    source->Play();
    // Three seconds are three times the clip's length.
    driver.Frames(12, 0.25f);
    EXPECT_TRUE(source->isPlaying()) << "a looping clip plays until stopped";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.calls.back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, PauseHoldsTheClipAndItsClockUntilUnPause) {
    source->Play();
    driver.Frame(0.25f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // The hold is longer than the whole clip, so a clock that kept running would have ended it.
    // With 0.25 s played before, two more frames give 0.75 s and the third completes the clip.
    driver.Frames(8, 0.25f);  // two seconds held
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    driver.Frames(2, 0.25f);
    EXPECT_TRUE(source->isPlaying()) << "0.75 s of the clip have played";
    driver.Frame(0.25f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.Count(Kind::Pause), 1);
    EXPECT_EQ(audio.Count(Kind::UnPause), 1);
}

TEST_F(AudioSourceTest, PlayOnAPausedSourceResumesTheHeldClipOrStartsAReplacedOne) {
    source->Play();
    source->Pause();
    // Cleared so that the list holds just the calls made by the second Play.
    audio.Clear();
    source->Play();
    ASSERT_EQ(audio.calls.size(), 1u);
    EXPECT_EQ(audio.calls[0].kind, Kind::UnPause);
    EXPECT_TRUE(source->isPlaying());

    source->Pause();
    source->clip = &other;
    audio.Clear();
    source->Play();
    // With a replaced clip the backend is first told to lift the pause and then to play the new
    // clip, in that order.
    ASSERT_EQ(audio.calls.size(), 2u);
    EXPECT_EQ(audio.calls[0].kind, Kind::UnPause);
    EXPECT_EQ(audio.calls[1].kind, Kind::Play);
    EXPECT_EQ(audio.calls[1].clip, &other);
}

TEST_F(AudioSourceTest, OneShotsOverlapAtTheScaledVolumeAndLeaveTheClipAlone) {
    source->clip = nullptr;
    source->Play();
    EXPECT_TRUE(audio.calls.empty()) << "no clip, nothing to play";
    EXPECT_FALSE(source->isPlaying());

    // The volume sent is the source's volume times the call's scale: 0.5 * 0.5 = 0.25, then 0.5
    // with the default scale. A muted source still makes the call, but with volume 0.
    source->volume = 0.5f;
    source->PlayOneShot(&other, 0.5f);
    source->PlayOneShot(&second);
    source->mute = true;
    source->PlayOneShot(&second);
    ASSERT_EQ(audio.Count(Kind::PlayOneShot), 3);
    EXPECT_FLOAT_EQ(audio.calls[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(audio.calls[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(audio.calls[2].volume, 0.0f) << "muted";
    EXPECT_EQ(source->clip, nullptr);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not tracked";

    // A null clip leaves the count at 3: it gives a warning and no call.
    source->PlayOneShot(nullptr);
    EXPECT_EQ(audio.Count(Kind::PlayOneShot), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PlayOneShot was called with no audio clip"));
}

TEST_F(AudioSourceTest, DeactivationStopsTheSourceAndAnInactiveSourceRefusesToPlay) {
    source->Play();
    audio.Clear();
    source->gameObject().SetActive(false);
    ASSERT_EQ(audio.calls.size(), 1u);
    EXPECT_EQ(audio.calls[0].kind, Kind::Stop);
    EXPECT_FALSE(source->isPlaying());

    // Both calls are refused while the object is inactive, so the Stop from the deactivation
    // remains the only entry.
    source->Play();
    source->PlayOneShot(&other);
    EXPECT_EQ(audio.calls.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can not play a disabled audio source"));

    source->gameObject().SetActive(true);
    EXPECT_EQ(audio.calls.size(), 1u) << "reactivation does not replay";
}

TEST_F(AudioSourceTest, WithoutABackendSourcesKeepTheirState) {
    // The source must track playing by itself here, as there is no backend to ask or tell.
    engine::AudioBackend::SetCurrent(nullptr);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot(&other);
    EXPECT_TRUE(audio.calls.empty());
    // The current backend is process-wide, so the recorder is put back before the fixture is torn
    // down.
    engine::AudioBackend::SetCurrent(&audio);
}

}  // namespace
