/*
 * Checks the sound manager by the audio calls that reach the recorder and by the state of its two
 * sources, one for music and one for effects. Set-up builds a core scene and runs one frame, so a
 * test body begins with the game music already playing. Recorded calls pile up until
 * audio.Clear(), so tests clear just before the action they measure and then compare kind, source,
 * clip and order. The last test watches vibration instead, through a recorder of its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreTestScene.h"
#include "engine/platform/Application.h"

using core_test::CoreTest;
using engine::AudioCall;

namespace {

class SoundManagerTest : public CoreTest {
protected:
    void SetUp() override {
        built = Build({.soundManager = true});
        driver.Frame();
    }
    core_test::CoreScene built;
};

TEST_F(SoundManagerTest, TheFirstFrameHasTheGameMusicPlayingOnTheMusicSource) {
    EXPECT_EQ(built.music->clip, &musicGame);
    EXPECT_TRUE(built.music->isPlaying());
    // There is no Clear() before this, so the count takes in the set-up: a second Play from the
    // build or the first frame would fail here.
    const auto plays = Calls(AudioCall::Kind::Play);
    // ASSERT rather than EXPECT, because the next lines index into the list and a wrong size must
    // end the test first.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, built.music->GetId());
    EXPECT_TRUE(plays[0].loop) << "looping is the source's setting";
    EXPECT_FALSE(built.fx->isPlaying());
}

TEST_F(SoundManagerTest, GameOverStopsTheMusicAndPlaysTheJingleAndContinueRestartsTheMusic) {
    audio.Clear();
    built.soundManager->PlayMusicGameOver();
    EXPECT_FALSE(built.music->isPlaying());
    // Counts calls of every kind on both sources, so the Stop must come first, the jingle second,
    // and nothing else may happen.
    ASSERT_EQ(audio.calls.size(), 2u);
    EXPECT_EQ(audio.calls[0].kind, AudioCall::Kind::Stop);
    EXPECT_EQ(audio.calls[0].source, built.music->GetId());
    EXPECT_EQ(audio.calls[1].kind, AudioCall::Kind::PlayOneShot);
    EXPECT_EQ(audio.calls[1].source, built.fx->GetId());
    EXPECT_EQ(audio.calls[1].clip, &musicGameOver);
    EXPECT_FLOAT_EQ(audio.calls[1].volume, 1.0f);
    EXPECT_EQ(built.fx->clip, nullptr) << "a one-shot leaves the source's clip alone";

    audio.Clear();
    built.soundManager->PlayMusicGame();
    const auto plays = Calls(AudioCall::Kind::Play, built.music);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, &musicGame);
    EXPECT_TRUE(built.music->isPlaying());
}

TEST_F(SoundManagerTest, JumpsPlayAtHalfVolumeAndOverlapUnlessTheEffectsSourceHasAClip) {
    audio.Clear();
    built.soundManager->PlayJumpFX();
    built.soundManager->PlayJumpFX();
    const auto jumps = Calls(AudioCall::Kind::PlayOneShot, built.fx);
    ASSERT_EQ(jumps.size(), 2u);
    for (const auto& j : jumps) {
        EXPECT_EQ(j.clip, &jumpFX);
        EXPECT_FLOAT_EQ(j.volume, 0.5f);
    }
    EXPECT_EQ(audio.Count(AudioCall::Kind::Stop), 0) << "the first jump goes on under the second";

    built.fx->clip = &coinFX;  // a clip of its own: each effect stops the source first
    audio.Clear();
    built.soundManager->PlayJumpFX();
    // The two jumps above made no Stop while the source's clip was null; with a clip set, one jump
    // gives two calls, Stop and then PlayOneShot.
    ASSERT_EQ(audio.calls.size(), 2u);
    EXPECT_EQ(audio.calls[0].kind, AudioCall::Kind::Stop);
    EXPECT_EQ(audio.calls[1].kind, AudioCall::Kind::PlayOneShot);
}

TEST_F(SoundManagerTest, TheCoinSoundFollowsDiamondWritesOnlyWhileActive) {
    audio.Clear();
    built.gameManager->SetDiamond(built.gameManager->diamond() + 1);
    built.gameManager->SetDiamond(built.gameManager->diamond() - 100);  // spending counts too
    EXPECT_EQ(Calls(AudioCall::Kind::PlayOneShot, built.fx).size(), 2u);

    built.soundManager->gameObject().SetActive(false);
    // Cleared after the deactivation, so that only the diamond write below can add a call.
    audio.Clear();
    built.gameManager->SetDiamond(3);
    EXPECT_EQ(Calls(AudioCall::Kind::PlayOneShot).size(), 0u);
}

TEST_F(SoundManagerTest, MuteAndUnmuteActOnMusicThenEffects) {
    audio.Clear();
    built.soundManager->MuteAllMusic();
    ASSERT_EQ(audio.calls.size(), 2u);
    EXPECT_EQ(audio.calls[0].kind, AudioCall::Kind::Pause);
    EXPECT_EQ(audio.calls[0].source, built.music->GetId());
    EXPECT_EQ(audio.calls[1].source, built.fx->GetId());
    EXPECT_FALSE(built.music->isPlaying());

    audio.Clear();
    built.soundManager->UnmuteAllMusic();
    EXPECT_TRUE(built.music->isPlaying());
    EXPECT_EQ(Calls(AudioCall::Kind::UnPause, built.music).size(), 1u);
    EXPECT_EQ(Calls(AudioCall::Kind::Play, built.music).size(), 0u) << "the held music resumes where it was";
    // No effect was played in this test, yet the effects source still gets its UnPause.
    EXPECT_EQ(Calls(AudioCall::Kind::UnPause, built.fx).size(), 1u) << "held one-shots resume too";
}

// The fall's buzz comes with the game-over jingle, and the sound switch turns it off too.
TEST_F(SoundManagerTest, AGameOverVibratesOnlyWithTheSoundOn) {
    struct Buzzes final : engine::Vibrator {
        std::vector<int> ms;
        void Vibrate(int milliseconds) override { ms.push_back(milliseconds); }
    } buzzes;
    // Hands over a pointer to a local object, so it must be reset before the test returns. The
    // checks below are EXPECT for that reason: a failed ASSERT would return early and skip the
    // reset.
    engine::Application::SetVibrator(&buzzes);
    built.soundManager->PlayMusicGameOver();
    // Comparing whole lists checks the number of buzzes and their length at once.
    EXPECT_EQ(buzzes.ms, std::vector<int>{game::SoundManager::kFallVibrationMs});
    built.soundManager->SetSoundOff(true);
    built.soundManager->PlayMusicGameOver();
    // The list is never emptied, so its size runs 1, 1, 2 over the three game overs.
    EXPECT_EQ(buzzes.ms.size(), 1u) << "sound off: no buzz";
    built.soundManager->SetSoundOff(false);
    built.soundManager->PlayMusicGameOver();
    EXPECT_EQ(buzzes.ms.size(), 2u);
    engine::Application::SetVibrator(nullptr);
}

}  // namespace
