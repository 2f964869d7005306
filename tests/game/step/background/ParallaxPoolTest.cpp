/*
 * Checks the background sprite pool of the run controller: which member it hands out, when it
 * grows, how a row is laid across the view and where a single new sprite lands. The scene tests
 * call Build, then drive gm directly without running frames, so they see the immediate result of
 * each call. A member's active flag marks it busy, and tests switch it to steer the next request.
 * Random placement is checked by ranges.
 */
#include <gtest/gtest.h>

#include "ParallaxTestScene.h"
#include "engine/render/RendererExtensions.h"

namespace {

using engine::Vec3;
using parallax_test::kSpriteSize;

class ParallaxPoolTest : public parallax_test::ParallaxTest {};

TEST_F(ParallaxPoolTest, GetClonesOnlyWhenEveryMemberIsActive) {
    Build();
    gm->CreateListParallax(3);
    ASSERT_EQ(gm->paralaxSpriteList.size(), 3u);
    for (const game::ParallaxSprite* s : gm->paralaxSpriteList) {
        EXPECT_FALSE(s->gameObject().activeSelf()) << "pool members start free";
        EXPECT_EQ(s->transform().parent(), &gm->transform());
        EXPECT_NE(s->rend.Get(), parallax_test::ParallaxTemplate()->gameObject().GetComponent<engine::SpriteRenderer>())
            << "each clone draws through its own renderer";
        // The check above rules out only the template's renderer; this one rules out a sibling
        // clone's too.
        EXPECT_EQ(s->rend->gameObject().GetComponent<game::ParallaxSprite>(), s);
    }
    auto& list = gm->paralaxSpriteList;
    EXPECT_EQ(gm->GetParallaxSprite(), list[0]) << "the first free member, in pool order";
    // GetParallaxSprite hands out a member still inactive, so until the caller switches it on the
    // next call returns the same one.
    list[0]->gameObject().SetActive(true);
    EXPECT_EQ(gm->GetParallaxSprite(), list[1]);
    list[1]->gameObject().SetActive(true);
    list[2]->gameObject().SetActive(true);
    game::ParallaxSprite* grown = gm->GetParallaxSprite();
    ASSERT_EQ(list.size(), 4u) << "all busy: one clone more";
    EXPECT_EQ(grown, list[3]);
    EXPECT_FALSE(grown->gameObject().activeSelf());
    // Members 1 and 3 are both free now, since the grown clone was never switched on; pool order
    // picks 1.
    list[1]->gameObject().SetActive(false);
    EXPECT_EQ(gm->GetParallaxSprite(), list[1]);
    EXPECT_EQ(list.size(), 4u) << "the pool never shrinks nor grows while a member is free";
}

// The row's sorting order: the truncated tenfold scale, divided by 10 (large sprites) or -10.
int ExpectedRowOrder(float k) {
    // Holds only for scales below 4, where the division would give 4; rows stay within 0.3 to 3.
    if (k >= 3.0f) return 3;
    if (k >= 2.0f) return 2;
    if (k > 1.0f) return 1;
    // At exactly 1, 10 / -10 is -1; at 0.99, 9 / -10 truncates to 0.
    return k == 1.0f ? -1 : 0;
}

TEST(ParallaxRowOrder, TruncatedTenfoldScaleDividedByTenOrMinusTen) {
    const struct {
        float k;
        int order;
    } cases[] = {{0.3f, 0}, {0.99f, 0}, {1.0f, -1}, {1.05f, 1}, {1.99f, 1}, {2.0f, 2}, {2.99f, 2}, {3.0f, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(game::GameManager::ParallaxRowSortingOrder(c.k), c.order) << c.k;
        // The row test relies on this helper, so it is held to the same literals.
        EXPECT_EQ(ExpectedRowOrder(c.k), c.order) << c.k;
    }
}

TEST_F(ParallaxPoolTest, RowAcrossAWideViewPlacesTenSpritesEachOneOwnWidthFurther) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        // The view is 67.5 wide here, while the farthest sprite starts at most 9 x 3 = 27 from the
        // left edge.
        Build({0.0f, 0.0f, 2.0f}, 60.0f);  // a view so large that every sprite stays in it
        // Build seeds the generator with 7, so this must come after it, or all three runs would
        // lay the same row.
        engine::Random::Seed(seed);
        gm->DoSpawnParallax();
        ASSERT_EQ(gm->paralaxSpriteList.size(), 10u) << "seed " << seed;
        EXPECT_EQ(ActivePoolMembers(), 10) << "at most ten, even when all stay in view";
        const Vec3 c = camera->transform().GetPosition();
        const float h = 2.0f * camera->orthographicSize, w = h * camera->aspect();
        for (int i = 0; i < 10; ++i) {
            const game::ParallaxSprite& s = *gm->paralaxSpriteList[static_cast<std::size_t>(i)];
            const float k = s.transform().GetLocalScale().x;
            EXPECT_GE(k, 0.3f);
            EXPECT_LE(k, 3.0f);
            EXPECT_EQ(s.transform().GetLocalScale(), (Vec3{k, k, 0.0f}));
            EXPECT_EQ(s.rend->sortingOrder, ExpectedRowOrder(k)) << "k " << k;
            const Vec3 p = At(s);
            // The width is read while the sprite is still off: it must be its real width.
            EXPECT_NEAR(p.x, c.x - w / 2 + static_cast<float>(i) * k * kSpriteSize.x, 1e-3f) << "sprite " << i;
            const float fi = static_cast<float>(i);
            // Sprite 3, for example, starts between the bottom edge and the centre, then climbs 6
            // to 12 units.
            if (k > 1.0f) {  // at or below the centre line, climbing 2 to 4 per step
                EXPECT_GE(p.y, c.y - h / 2 + 2 * fi - 1e-3f);
                EXPECT_LE(p.y, c.y + 4 * fi + 1e-3f);
            } else {  // at or above it, sinking as much
                EXPECT_GE(p.y, c.y - 4 * fi - 1e-3f);
                EXPECT_LE(p.y, c.y + h / 2 - 2 * fi + 1e-3f);
            }
            EXPECT_FLOAT_EQ(p.z, 2.0f) << "at the run controller's depth";
        }
        engine::SceneManager::Current().UnloadAll();
    }
}

TEST_F(ParallaxPoolTest, RowStopsAtTheFirstSpriteOutOfView) {
    Build();
    gm->DoSpawnParallax();
    const int placed = ActivePoolMembers();
    EXPECT_LT(placed, 10) << "a 5.6-unit wide view cannot hold a row of ten";
    ASSERT_EQ(gm->paralaxSpriteList.size(), static_cast<std::size_t>(placed + 1)) << "the one out of view was taken back";
    EXPECT_FALSE(gm->paralaxSpriteList.back()->gameObject().activeSelf());
    for (const game::ParallaxSprite* s : gm->paralaxSpriteList) {
        if (s->gameObject().activeSelf()) {
            EXPECT_TRUE(s->IsVisibleByCam());
        }
    }
}

TEST_F(ParallaxPoolTest, RowWhoseFirstSpriteIsOutOfViewPlacesNone) {
    Build({0.0f, 0.0f, -20.0f});  // the run controller's depth lies behind the camera
    gm->DoSpawnParallax();
    // The camera is at z -10 and the row at -20, so the first clone fails the view check and ends
    // the row.
    ASSERT_EQ(gm->paralaxSpriteList.size(), 1u);
    EXPECT_EQ(ActivePoolMembers(), 0);
}

TEST_F(ParallaxPoolTest, NewSpriteAheadReusesAFreeMember) {
    Build();
    gm->CreateListParallax(2);
    gm->paralaxSpriteList[0]->gameObject().SetActive(true);
    gm->AddNewParallax();
    EXPECT_EQ(gm->paralaxSpriteList.size(), 2u);
    const game::ParallaxSprite& s = *gm->paralaxSpriteList[1];
    // Unlike GetParallaxSprite, AddNewParallax switches the member on itself.
    EXPECT_TRUE(s.gameObject().activeSelf());
    // With the player at x 0.5 and a half width of 2.8125, the sprite must lie beyond 3.3125.
    EXPECT_GT(At(s).x, player->transform().GetPosition().x + parallax_test::kHalfWidth) << "ahead of the player";
}

}  // namespace
