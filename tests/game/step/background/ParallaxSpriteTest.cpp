#include <gtest/gtest.h>

#include "ParallaxTestScene.h"
#include "engine/tween/TweenService.h"

namespace {

using engine::Vec3;
using game::PlayerManager;
using parallax_test::kHalfWidth;
using parallax_test::kSpriteSize;

class ParallaxSpriteTest : public parallax_test::ParallaxTest {};

constexpr float kDt = 0.02f;  // seconds per frame

TEST_F(ParallaxSpriteTest, JumpWithoutDistanceDipsByJumpHeightAndComesBack) {
    Build();
    game::ParallaxSprite& s = Place({1.0f, 1.0f, 0.0f}, 1.0f);
    driver.Frame(kDt);
    PlayerManager::OnPlayerJump.Raise(0.4f, 0.0f, 0.0f, 0.5f);
    float lowest = 1.0f;
    for (int i = 0; i < 30; ++i) {
        driver.Frame(kDt);
        lowest = std::min(lowest, At(s).y);
        EXPECT_FLOAT_EQ(At(s).x, 1.0f) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(lowest, 0.5f) << "the dip is jumpHeight, not scaled";
    EXPECT_FLOAT_EQ(At(s).y, 1.0f);
    EXPECT_TRUE(s.gameObject().activeSelf());
}

// Durations scale with the sprite's scale; a mirrored sprite (negative scale) takes as long as
// an upright one and still moves by -k x the player's distances.
TEST_F(ParallaxSpriteTest, LegsTakeScaleTimesHalfTheJumpAndTheDriftScaleTimesTheJump) {
    const struct {
        float k;
        int legFrames;    // each vertical leg: |k| x 0.4 / 2 s
        int driftFrames;  // the horizontal move: |k| x 0.4 s
    } cases[] = {{2.0f, 20, 40}, {-2.0f, 20, 40}, {0.5f, 5, 10}};
    for (const auto& c : cases) {
        Build();
        // Large enough a view that the sprite stays in it whatever it does.
        camera->orthographicSize = 50.0f;
        game::ParallaxSprite& s = Place({0.0f, 0.0f, 0.0f}, c.k);
        driver.Frame(kDt);
        const float distX = 1.5f, distY = 2.0f, height = 0.25f;
        const float finalY = -c.k * distY, finalX = -c.k * distX;
        PlayerManager::OnPlayerJump.Raise(0.4f, distX, distY, height);
        driver.Frames(c.legFrames - 1, kDt);
        EXPECT_GT(std::fabs(At(s).y - (finalY - height)), 1e-4f) << "k " << c.k << ": first leg still running";
        driver.Frame(kDt);
        EXPECT_FLOAT_EQ(At(s).y, finalY - height) << "k " << c.k << ": first leg ends at the dip";
        driver.Frames(c.legFrames - 1, kDt);
        EXPECT_GT(std::fabs(At(s).y - finalY), 1e-4f) << "k " << c.k << ": second leg still running";
        EXPECT_GT(std::fabs(At(s).x - finalX), 1e-5f) << "k " << c.k << ": drift still running";
        driver.Frame(kDt);
        EXPECT_FLOAT_EQ(At(s).y, finalY) << "k " << c.k;
        EXPECT_FLOAT_EQ(At(s).x, finalX) << "k " << c.k << ": the drift ends with the second leg";
        engine::SceneManager::Current().UnloadAll();
    }
}

TEST_F(ParallaxSpriteTest, SecondLegIsLinearAndTheFirstEasesOut) {
    Build();
    game::ParallaxSprite& s = Place({0.0f, 0.0f, 0.0f}, 1.0f);
    driver.Frame(kDt);
    PlayerManager::OnPlayerJump.Raise(0.4f, 0.0f, 0.0f, 1.0f);
    driver.Frames(5, kDt);  // a quarter of the first leg, eased out: 1 - (1 - 1/2)^2 of the way
    EXPECT_NEAR(At(s).y, -0.75f, 1e-4f);
    driver.Frames(5, kDt);  // the first leg is over; the second starts in the next frame
    driver.Frames(5, kDt);  // half of the second leg, linear
    EXPECT_NEAR(At(s).y, -0.5f, 1e-4f);
}

TEST_F(ParallaxSpriteTest, ADriftEndingOutOfViewRecyclesTheSpriteAheadOfThePlayer) {
    const struct {
        const char* label;
        float endX;  // the sprite's centre after the drift; it is 1 wide
        bool staysActive;
    } cases[] = {
        {"crossing the left edge", -kHalfWidth - 0.4f, true},
        {"wholly past the left edge", -kHalfWidth - 0.6f, false},
        {"wholly past the right edge", kHalfWidth + 0.6f, false},
    };
    for (const auto& c : cases) {
        Build();
        game::ParallaxSprite& s = Place({0.0f, 0.0f, 0.0f}, 1.0f);
        driver.Frame(kDt);
        PlayerManager::OnPlayerJump.Raise(0.2f, -c.endX, 0.0f, 0.1f);
        driver.Frames(10, kDt);
        EXPECT_FLOAT_EQ(At(s).x, c.endX) << c.label;
        EXPECT_EQ(s.gameObject().activeSelf(), c.staysActive) << c.label;
        if (c.staysActive) {
            EXPECT_TRUE(gm->paralaxSpriteList.empty()) << c.label;
        } else {
            ASSERT_EQ(gm->paralaxSpriteList.size(), 1u) << c.label << ": the replacement comes from the pool";
            const game::ParallaxSprite& fresh = *gm->paralaxSpriteList[0];
            EXPECT_TRUE(fresh.gameObject().activeInHierarchy()) << c.label;
            const float k = fresh.transform().GetLocalScale().x;
            EXPECT_GE(k, 1.0f);
            EXPECT_LE(k, 5.0f);
            const Vec3 p = At(fresh);
            const Vec3 playerAt = player->transform().GetPosition();
            const float bw = k * kSpriteSize.x;
            EXPECT_GE(p.x, playerAt.x + kHalfWidth + k * bw - 1e-4f) << c.label;
            EXPECT_LE(p.x, playerAt.x + 2.0f * kHalfWidth + k * bw + 1e-4f) << c.label;
            EXPECT_GE(p.y, playerAt.y) << c.label;
            EXPECT_LE(p.y, playerAt.y + parallax_test::kOrthographicSize + 1e-4f) << c.label;
            EXPECT_EQ(fresh.rend->sortingOrder, -7) << c.label << ": the template's order is kept";
            // The recycled scene sprite hears no more jumps; the fresh one does.
            const float freshX = p.x;
            PlayerManager::OnPlayerJump.Raise(0.2f, 1.0f, 0.0f, 0.0f);
            driver.Frames(10, kDt);
            EXPECT_FLOAT_EQ(At(s).x, c.endX) << c.label;
            EXPECT_NE(At(fresh).x, freshX) << c.label;
        }
        engine::SceneManager::Current().UnloadAll();
    }
}

TEST_F(ParallaxSpriteTest, ANewJumpAddsItsDriftToTheRunningOne) {
    Build();
    camera->orthographicSize = 50.0f;
    game::ParallaxSprite& s = Place({0.0f, 0.0f, 0.0f}, 1.0f);
    driver.Frame(kDt);
    PlayerManager::OnPlayerJump.Raise(0.4f, 1.0f, 0.0f, 0.0f);
    driver.Frames(10, kDt);
    PlayerManager::OnPlayerJump.Raise(0.4f, 1.0f, 0.0f, 0.0f);
    driver.Frames(40, kDt);
    // Both tweens of x ran; the later started from where the earlier had got to, and wins.
    EXPECT_LT(At(s).x, -1.0f);
}

TEST_F(ParallaxSpriteTest, DeactivationStopsTheDriftAndReactivationStartsClean) {
    Build();
    game::ParallaxSprite& s = Place({0.0f, 0.0f, 0.0f}, 1.0f);
    driver.Frame(kDt);
    PlayerManager::OnPlayerJump.Raise(0.4f, 1.0f, 0.0f, 0.0f);
    driver.Frames(5, kDt);
    const float x = At(s).x;
    s.gameObject().SetActive(false);
    EXPECT_EQ(engine::TweenService::Current().Kill(&s.transform()), 0) << "no tween of its transform is left";
    s.gameObject().SetActive(true);
    driver.Frames(30, kDt);
    EXPECT_FLOAT_EQ(At(s).x, x);
}

}  // namespace
