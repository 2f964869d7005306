#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "PlayerTestScene.h"

namespace {

using player_test::Journal;
using player_test::kLeftTap;
using player_test::kRunDelta;
using player_test::kRunFramesPerSecond;
using player_test::PlayerTest;

class GameOverTest : public PlayerTest {
protected:
    // Frames of the game's 40 fps until the journal holds `count` of `entry`; false after
    // `limit` frames.
    bool RunUntil(const Journal& journal, const char* entry, int count = 1, int limit = 200) {
        for (int i = 0; i < limit && journal.Count(entry) < count; ++i) driver.Frame(kRunDelta);
        return journal.Count(entry) >= count;
    }
};

// After one scoring jump: a miss followed by the hazard's contact, or the hazard's contact
// during a jump that then misses. One sequence either way: GameOverStart and the jingle at
// once, the shake one frame later, GameOverEnd one second after that with the score stored,
// then the drop by twice the orthographic size over one second, linearly.
TEST_F(GameOverTest, TwoCausesOfAGameOverPlayOneSequence) {
    for (const bool hazardFirst : {false, true}) {
        SCOPED_TRACE(hazardFirst ? "hazard, then the jump misses" : "miss, then the hazard");
        BuildPlayerScene({.storedMask = 0});
        StartScene();
        Journal journal;
        driver.Tap(kLeftTap);
        ASSERT_TRUE(RunUntil(journal, "OnPlayerJumpEnded"));
        ASSERT_EQ(gm->GetPoint(), 1);
        driver.Frame(kRunDelta);

        MoveIntoTheVoid();
        const float landedY = PlayerPosition().y + 2.0f;
        driver.Tap(kLeftTap);
        driver.Frames(2, kRunDelta);
        if (hazardFirst) {
            player->LaunchGameOver();
            EXPECT_EQ(body->sprite, aliveBody) << "a caught player keeps its alive look";
            EXPECT_EQ(maskLook->sprite, masks[0]);
            ASSERT_TRUE(RunUntil(journal, "OnPlayerJumpEnded", 2));
        } else {
            ASSERT_TRUE(RunUntil(journal, "OnGameOverStarted"));
        }
        const std::uint64_t launched = journal.frameOfGameOverStarted;
        const engine::Vec3 cameraAtLaunch = CameraPosition();
        EXPECT_EQ(OneShots(musicGameOver), 1);
        EXPECT_FALSE(music->isPlaying());
        EXPECT_EQ(body->sprite, deadBody) << "the jump in flight still lands in the void";
        EXPECT_EQ(maskLook->sprite, deadMasks[0]);
        player->LaunchGameOver();  // the other cause

        if (engine::Time::frameCount() == launched) {
            EXPECT_EQ(CameraPosition(), cameraAtLaunch);
            driver.Frame(kRunDelta);
            EXPECT_NE(CameraPosition(), cameraAtLaunch) << "the shake begins one frame after the launch";
        }
        EXPECT_FALSE(prefs.HasKey("SCORE"));
        ASSERT_TRUE(RunUntil(journal, "OnGameOverEnded"));
        EXPECT_EQ(journal.frameOfGameOverEnded, launched + 1 + kRunFramesPerSecond);
        EXPECT_EQ(prefs.GetInt("SCORE", -1), 1);

        // The drop, counted in frames from its first advance.
        const float drop = 2.0f * camera->orthographicSize;
        int advances = PlayerPosition().y != landedY ? 1 : 0;
        while (PlayerPosition().y != landedY - drop && advances < 2 * kRunFramesPerSecond) {
            driver.Frame(kRunDelta);
            ++advances;
            if (advances == kRunFramesPerSecond / 2) {
                EXPECT_NEAR(PlayerPosition().y, landedY - drop / 2.0f, 1e-4f) << "linear";
            }
        }
        EXPECT_EQ(advances, kRunFramesPerSecond) << "1 s";
        EXPECT_EQ(PlayerPosition().y, landedY - drop);

        driver.Frames(2 * kRunFramesPerSecond, kRunDelta);
        EXPECT_EQ(journal.Count("OnGameOverStarted"), 1);
        EXPECT_EQ(journal.Count("OnGameOverEnded"), 1);
        EXPECT_EQ(OneShots(musicGameOver), 1);
        EXPECT_EQ(journal.Count("OnPlayerJumpEnded"), 2);
        EXPECT_EQ(gm->GetPoint(), 1);
    }
}

// The game over shakes the camera at intensity 0.1: displaced on 51 frames in a row (the
// intensity loses 0.002 a frame), never by more than 0.1, and still afterwards.
TEST_F(GameOverTest, TheGameOverShakesTheCameraWithIntensityOneTenth) {
    BuildPlayerScene();
    StartScene();
    const engine::Vec3 rest = CameraPosition();
    player->LaunchGameOver();  // between frames: the shake starts in the next one
    EXPECT_EQ(CameraPosition(), rest);
    int shaken = 0;
    float farthest = 0.0f;
    engine::Vec3 previous = rest;
    for (int frame = 0; frame < 200; ++frame) {
        driver.Frame(kRunDelta);
        if (CameraPosition() == previous) break;
        ++shaken;
        farthest = std::max(farthest, engine::Vec3::Distance(CameraPosition(), rest));
        previous = CameraPosition();
    }
    EXPECT_EQ(shaken, 51);
    EXPECT_LE(farthest, 0.1f + 1e-6f);
    EXPECT_GT(farthest, 0.05f) << "a shake of that strength, not a weaker one";
    driver.Frames(10, kRunDelta);
    EXPECT_EQ(CameraPosition(), previous);
}

// A continue at the moment the panel comes (the shake still running), during the fall and after
// it: the player stands 1.2 above the diamond spot of the leftmost standing platform and stays
// there, alive, with the game music; the camera follows; the hazard waits at the left edge of
// the view until the next jump, which scores on top of the old points.
TEST_F(GameOverTest, AContinueStandsOnTheLeftmostStepUntilTheNextJump) {
    struct Case {
        const char* name;
        int framesAfterPanel;  // from OnGameOverEnded to the continue
    };
    const Case cases[] = {{"during the shake", 0}, {"during the fall", 20}, {"after the fall", 60}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BuildPlayerScene({.storedMask = 2, .hazardBlocked = false});
        StartScene();
        // Two steps have gone, as if fallen: the leftmost standing one is step 2.
        PlatformAt(0)->gameObject().SetActive(false);
        PlatformAt(1)->gameObject().SetActive(false);
        Journal journal;
        MoveIntoTheVoid();
        driver.Tap(kLeftTap);
        ASSERT_TRUE(RunUntil(journal, "OnGameOverEnded"));
        driver.Frames(k.framesAfterPanel, kRunDelta);

        ASSERT_EQ(Leftmost(), PlatformAt(2));
        const engine::Vec3 spot =
            PlatformAt(2)->diamond->transform().GetPosition() + engine::Vec3(0.0f, 1.2f, 0.0f);
        const float edge = ViewLeftEdge();
        const int points = gm->GetPoint();
        const int musicPlays = static_cast<int>(Calls(engine::AudioCall::Kind::Play, music).size());

        player->Continue();
        EXPECT_EQ(PlayerPosition(), spot);
        EXPECT_FLOAT_EQ(hazard->transform().GetPosition().x, edge);
        EXPECT_EQ(body->sprite, aliveBody);
        EXPECT_EQ(maskLook->sprite, masks[2]);
        ASSERT_EQ(Calls(engine::AudioCall::Kind::Play, music).size(),
                  static_cast<std::size_t>(musicPlays + 1));
        EXPECT_EQ(Calls(engine::AudioCall::Kind::Play, music).back().clip, &musicGame);

        driver.Frames(2 * kRunFramesPerSecond, kRunDelta);
        EXPECT_EQ(PlayerPosition(), spot) << "nothing of the game over moves the player any more";
        EXPECT_FLOAT_EQ(hazard->transform().GetPosition().x, edge) << "the hazard waits";
        EXPECT_FLOAT_EQ(CameraPosition().x, spot.x) << "the camera followed, and the shake did not undo it";
        EXPECT_FLOAT_EQ(CameraPosition().y, spot.y + follow->yDecal);
        EXPECT_EQ(gm->GetPoint(), points);

        driver.Tap(kLeftTap);
        driver.Frames(8, kRunDelta);
        EXPECT_EQ(PlayerPosition(), spot + engine::Vec3(3.0f, 2.0f, 0.0f));
        EXPECT_EQ(gm->GetPoint(), points + 1);
        EXPECT_GT(hazard->transform().GetPosition().x, edge) << "the jump set it moving";
        EXPECT_FALSE(player->isGameOver);
    }
}

// The panel comes 1 s after a miss, while the step that the lost jump left is still falling
// away (2 s): a continue skips that sinking step and stands on the lowest one still standing.
TEST_F(GameOverTest, AContinueSkipsAStepThatIsStillFallingAway) {
    BuildPlayerScene({.storedMask = 0});
    StartScene();
    PlatformAt(0)->gameObject().SetActive(false);
    PlatformAt(1)->gameObject().SetActive(false);
    game::PlatformLogic* sinking = PlatformAt(2);
    ASSERT_NE(sinking, nullptr);
    sinking->DoMove();
    Journal journal;
    MoveIntoTheVoid();
    driver.Tap(kLeftTap);
    ASSERT_TRUE(RunUntil(journal, "OnGameOverEnded"));
    ASSERT_TRUE(sinking->gameObject().activeInHierarchy() && sinking->IsFalling());
    ASSERT_EQ(Leftmost(), sinking) << "the sinking step is still the leftmost active one";

    game::PlatformLogic* standing = nullptr;
    for (int n = 3; standing == nullptr && n < 6; ++n) standing = PlatformAt(n);
    ASSERT_NE(standing, nullptr);
    player->Continue();
    EXPECT_EQ(PlayerPosition(), standing->diamond->transform().GetPosition() + engine::Vec3(0.0f, 1.2f, 0.0f));
}

// Without any standing platform (the spawner never lets it come to that) a continue still
// revives the player where it is, and says so.
TEST_F(GameOverTest, AContinueWithNoStandingPlatformRevivesThePlayerWhereItIs) {
    BuildPlayerScene({.storedMask = 1});
    StartScene();
    MoveIntoTheVoid();
    driver.Tap(kLeftTap);
    driver.Frames(10, kRunDelta);
    ASSERT_TRUE(player->isGameOver);
    for (game::PlatformLogic* p : gm->obstacleRectanglePrefabList) p->gameObject().SetActive(false);
    const engine::Vec3 at = PlayerPosition();

    player->Continue();
    EXPECT_EQ(PlayerPosition(), at);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(player->isGameOver);
    EXPECT_EQ(body->sprite, aliveBody);
    EXPECT_EQ(maskLook->sprite, masks[1]);
}

}  // namespace
