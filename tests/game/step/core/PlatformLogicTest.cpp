#include <gtest/gtest.h>

#include "StairsTestScene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

using core_test::StairsTest;
using game::PlatformLogic;

namespace {

constexpr float kDelta = 0.025f;  // 40 frames per second
constexpr int kFallFrames = 80;   // 2 s

// Notes what its platform looks like each time it is deactivated (it sits after the
// PlatformLogic, so it sees the platform's own deactivation already done).
class DeactivationProbe : public engine::Component {
public:
    void OnDisable() override {
        auto& platform = *GetComponent<PlatformLogic>();
        if (!platform.diamond) return;  // the scene is being torn down, children first
        ++count;
        y = transform().GetPosition().y;
        childrenShown = platform.diamond->gameObject().activeSelf() || platform.bestScore->activeSelf() ||
                        platform.lastScore->activeSelf();
    }
    int count = 0;
    float y = 0.0f;
    bool childrenShown = true;
};

class PlatformLogicTest : public StairsTest {
protected:
    // A platform in the middle of the layout, with a probe.
    PlatformLogic& Pick() {
        PlatformLogic& platform = *gm->obstacleRectanglePrefabList[3];
        probe = &platform.gameObject().AddComponent<DeactivationProbe>();
        return platform;
    }
    const engine::Sprite* Look(const PlatformLogic& platform) const {
        return platform.GetComponent<engine::SpriteRenderer>()->sprite;
    }

    DeactivationProbe* probe = nullptr;
};

TEST_F(PlatformLogicTest, EachCloneHoldsItsOwnChildrenAndCollider) {
    BuildStairs();
    for (PlatformLogic* platform : gm->obstacleRectanglePrefabList) {
        engine::Transform& root = platform->transform();
        EXPECT_EQ(platform->diamond->transform().parent(), &root);
        EXPECT_EQ(platform->bestScore->transform().parent(), &root);
        EXPECT_EQ(platform->lastScore->transform().parent(), &root);
        EXPECT_EQ(platform->col, platform->GetComponent<engine::Collider2D>());
    }
}

// The fall reads the camera's size when it starts; it lasts 2 s, then the platform returns to
// the pool exactly 2 x size lower, and the spawner places one step (here: the same platform).
TEST_F(PlatformLogicTest, AFallTakesTwoSecondsDropsByTheScreenHeightAndSpawnsOnce) {
    for (float size : {5.0f, 3.5f}) {
        SCOPED_TRACE(size);
        BuildStairs({.orthographicSize = size});
        PlatformLogic& platform = Pick();
        platform.ActivateDiamond();
        platform.bestScore->SetActive(true);
        const float start = platform.transform().GetPosition().y;
        const int counted = gm->countSpawn;

        platform.Hit();
        EXPECT_EQ(Look(platform), platform.hitImage);
        platform.DoMove();
        EXPECT_EQ(Look(platform), platform.afterImage);
        driver.Frames(kFallFrames - 1, kDelta);
        EXPECT_EQ(probe->count, 0) << "still falling after 79 frames";
        EXPECT_LT(platform.transform().GetPosition().y, start);
        EXPECT_GT(platform.transform().GetPosition().y, start - 2.0f * size);

        driver.Frame(kDelta);
        EXPECT_EQ(probe->count, 1);
        EXPECT_FLOAT_EQ(probe->y, start - 2.0f * size);
        EXPECT_FALSE(probe->childrenShown) << "diamond and markers go with the deactivation";
        EXPECT_EQ(gm->obstacleRectanglePrefabList.size(), 50u) << "one DoSpawn: a second would need a 51st";
        EXPECT_EQ(InUseCount(), 50);
        EXPECT_EQ(StepOf(platform), gm->countSpawn - 1) << "reused at the top";
        EXPECT_LE(gm->countSpawn - counted, 2);
        EXPECT_EQ(Look(platform), platform.idleImage) << "a reused step looks untouched";
    }
}

// The fall eases out quadratically: quick at first, slowing as it nears the bottom. At a
// fraction t of the 2 s it has covered t * (2 - t) of the drop.
TEST_F(PlatformLogicTest, AFallStartsFastAndSlowsDown) {
    BuildStairs({.orthographicSize = 5.0f});
    PlatformLogic& platform = Pick();
    const float start = platform.transform().GetPosition().y;
    const float drop = 2.0f * 5.0f;
    platform.DoMove();
    struct Sample {
        int frame;       // frames after DoMove; the fall first moves in the first of them
        float covered;   // fraction of the drop
    };
    const Sample samples[] = {{20, 0.4375f}, {40, 0.75f}, {60, 0.9375f}, {79, 0.99984375f}};
    int frame = 0;
    for (const Sample& s : samples) {
        driver.Frames(s.frame - frame, kDelta);
        frame = s.frame;
        EXPECT_NEAR(start - platform.transform().GetPosition().y, s.covered * drop, 1e-4f) << "frame " << s.frame;
    }
}

TEST_F(PlatformLogicTest, DoMoveTwiceEndsInOneDeactivationAndOneSpawn) {
    for (int framesBetween : {0, 10}) {
        SCOPED_TRACE(framesBetween);
        BuildStairs();
        PlatformLogic& platform = Pick();
        const int counted = gm->countSpawn;
        platform.DoMove();
        driver.Frames(framesBetween, kDelta);
        platform.DoMove();
        driver.Frames(3 * kFallFrames, kDelta);
        EXPECT_EQ(probe->count, 1);
        EXPECT_EQ(gm->obstacleRectanglePrefabList.size(), 50u);
        EXPECT_EQ(InUseCount(), 50);
        EXPECT_GE(gm->countSpawn - counted, 1);
        EXPECT_LE(gm->countSpawn - counted, 2);
    }
}

// Deactivation (an ObstacleDestroyer, say) ends a fall without its completion; activation
// brings the collider back and the idle look.
TEST_F(PlatformLogicTest, DeactivationDropsTheFallAndActivationResetsColliderAndLook) {
    BuildStairs();
    PlatformLogic& platform = Pick();
    platform.ActivateDiamond();
    platform.DoMove();
    driver.Frames(10, kDelta);
    const int counted = gm->countSpawn;
    platform.col->SetEnabled(false);
    platform.gameObject().SetActive(false);
    EXPECT_FALSE(probe->childrenShown);
    const float frozen = platform.transform().GetPosition().y;
    driver.Frames(2 * kFallFrames, kDelta);
    EXPECT_EQ(gm->countSpawn, counted) << "no DoSpawn";
    EXPECT_EQ(platform.transform().GetPosition().y, frozen);

    platform.gameObject().SetActive(true);
    EXPECT_TRUE(platform.col->enabled());
    EXPECT_EQ(Look(platform), platform.idleImage);
    EXPECT_FALSE(platform.diamond->gameObject().activeSelf()) << "no diamond unless the spawner places one";
    driver.Frames(2 * kFallFrames, kDelta);
    EXPECT_EQ(platform.transform().GetPosition().y, frozen) << "the old fall stays dead";
}

}  // namespace
