/*
 * Checks raycasts, circle overlaps, bounds and point tests against box and circle colliders placed
 * in a live scene. A test places its shapes with the fixture's helpers, changes a transform, layer
 * or collider setting, and then queries, often with no physics step in between, so it relies on a
 * query picking up pending changes itself. Where a frame is run, it puts a shape into the world
 * before the change or clears a destroyed one out. The switches for triggers and for rays that
 * start inside a collider are shared by the whole program, so the fixture restores them after a
 * test.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "PhysicsTestSupport.h"

using engine::Physics2D;
using engine::Vec2;
using physics_test::PhysicsTest;

namespace {

class PhysicsQueryTest : public PhysicsTest {
protected:
    // Runs even when an ASSERT has left the test early, so a switch turned off by a failing test
    // can't change the results of the next one.
    void TearDown() override {
        Physics2D::SetQueriesStartInColliders(true);
        Physics2D::SetQueriesHitTriggers(true);
        PhysicsTest::TearDown();
    }
};

TEST_F(PhysicsQueryTest, RaycastDownFindsThePlatformUnderAPoint) {
    // Sizes are full widths around the centre: this one covers x 2..4 and y 1.75..2.25.
    auto& platform = Box("Platform", {3.0f, 2.0f}, {2.0f, 0.5f});
    Box("Elsewhere", {10.0f, 2.0f}, {2.0f, 0.5f});
    const auto hit = Physics2D::Raycast({3.5f, 5.0f}, {0.0f, -1.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &platform);
    EXPECT_NEAR(hit.point.x, 3.5f, 1e-4f);
    // Top edge: 2 + 0.5 / 2 = 2.25. The distance is then 5 - 2.25 = 2.75, and the fraction is that
    // over the cast's length, 2.75 / 10.
    EXPECT_NEAR(hit.point.y, 2.25f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.75f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.275f, 1e-4f);

    // The platform is 2.75 away, so a length of 2.7 ends 0.05 above it.
    EXPECT_FALSE(Physics2D::Raycast({3.5f, 5.0f}, {0.0f, -1.0f}, 2.7f)) << "platform beyond the cast's length";
    // x = 6.5 lies in the gap between the platform, which ends at 4, and Elsewhere, which begins
    // at 9.
    EXPECT_FALSE(Physics2D::Raycast({6.5f, 5.0f}, {0.0f, -1.0f}, 10.0f)) << "nothing under that point";
    EXPECT_FALSE(Physics2D::Raycast({3.5f, 5.0f}, {0.0f, 0.0f}, 10.0f)) << "no direction, no ray";
}

TEST_F(PhysicsQueryTest, QueriesStartInCollidersDecidesWhetherTheContainingColliderIsHit) {
    // Around covers -1..1 on both axes; Below has its top at -4 + 0.5 = -3.5.
    auto& around = Box("Around", {0.0f, 0.0f}, {2.0f, 2.0f});
    auto& below = Box("Below", {0.0f, -4.0f}, {2.0f, 1.0f});
    const Vec2 origin{0.2f, 0.3f};  // inside Around

    ASSERT_TRUE(Physics2D::queriesStartInColliders()) << "default";
    auto hit = Physics2D::Raycast(origin, {0.0f, -1.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &around);
    // Compared exactly, since a ray that starts inside reports its own origin at distance 0 and no
    // crossing has to be computed.
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, origin);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-6f) << "against the ray";

    // The same ray must now leave Around without a hit at its lower edge, y = -1, and go on to
    // Below.
    Physics2D::SetQueriesStartInColliders(false);
    hit = Physics2D::Raycast(origin, {0.0f, -1.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &below) << "the collider holding the origin is skipped, not its far side";
    EXPECT_NEAR(hit.point.y, -3.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast(origin, {0.0f, 1.0f}, 10.0f)) << "nothing but Around upwards";
}

TEST_F(PhysicsQueryTest, LayerMaskSelectsCollidersByTheirObjectsLayer) {
    // Both boxes lie under the same ray, with Top the nearer, so Bottom is returned only when the
    // mask lets the ray pass through Top.
    auto& top = Box("Top", {0.0f, 2.0f}, {2.0f, 0.5f}, 8);
    auto& bottom = Box("Bottom", {0.0f, 0.0f}, {2.0f, 0.5f}, 0);
    struct Case {
        int mask;
        engine::Collider2D* expected;
    };
    // One table serves both queries. The small circle at (0, 2) touches Top alone, so a mask that
    // picks Bottom for the ray must give null for the circle.
    const Case cases[] = {
        {Physics2D::kAllLayers, &top},
        {1 << 8, &top},
        {~(1 << 8), &bottom},
        {1 << 0, &bottom},
        {1 << 3, nullptr},
        {0, nullptr},
    };
    for (const auto& c : cases) {
        const auto hit = Physics2D::Raycast({0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f, c.mask);
        // A miss leaves the collider null, so the rows that expect nothing need no separate check.
        EXPECT_EQ(hit.collider, c.expected) << "mask " << c.mask;
        EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 2.0f}, 0.1f, c.mask), c.expected == &top ? &top : nullptr)
            << "mask " << c.mask;
    }
    // A layer changed at run time counts from the next query.
    bottom.gameObject().SetLayer(8);
    // Top is on layer 8 too, so the ray starts at y = 1, below Top's underside at 1.75, and has
    // only Bottom in its way.
    EXPECT_EQ(Physics2D::Raycast({0.0f, 1.0f}, {0.0f, -1.0f}, 10.0f, 1 << 8).collider, &bottom);
}

TEST_F(PhysicsQueryTest, TriggersAreHitUnlessTurnedOff) {
    auto& zone = Box("Zone", {0.0f, 2.0f}, {2.0f, 0.5f});
    zone.isTrigger = true;
    auto& floor = Box("Floor", {0.0f, 0.0f}, {2.0f, 0.5f});
    EXPECT_EQ(Physics2D::Raycast({0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f).collider, &zone);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 2.0f}, 0.1f), &zone);
    // The ray now passes through Zone to the floor. The circle gets null, because it reaches down
    // to y = 1.9 and the floor's top is at 0.25.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f).collider, &floor);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 2.0f}, 0.1f), nullptr);
}

TEST_F(PhysicsQueryTest, QuerySeesATeleportAndAnEnableWithoutAStep) {
    auto& box = Box("Box", {0.0f, 0.0f});
    // Puts the box into the physics world at its first place, so the move below has to update
    // something that already exists.
    driver.Frame(0.02f);
    box.transform().SetPosition({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::Raycast({10.0f, 5.0f}, {0.0f, -1.0f}, 10.0f).collider, &box);
    // The old place has to be empty as well: a copy left at x = 0 would still pass the check
    // above.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f));

    auto& fresh = Box("Fresh", {20.0f, 0.0f});  // created now, no step since
    EXPECT_EQ(Physics2D::OverlapCircle({20.0f, 0.0f}, 0.1f), &fresh);
    fresh.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapCircle({20.0f, 0.0f}, 0.1f), nullptr);
}

TEST_F(PhysicsQueryTest, RaysHonourRotationAndScale) {
    struct Case {
        const char* what;
        Vec2 size;
        float eulerZ;
        engine::Vec3 scale;
        // Half the final width, to the left of the origin. The box turned by 90 degrees shows its
        // 0.2 side, giving -0.1; a mirrored scale counts by its size, 0.5 * 3 = 1.5; the diamond
        // meets the ray with a corner, 0.5 * sqrt(2) = 0.707.
        float expectedHitX;  // ray from (-5, 0) going right; shape centred at the origin
    };
    const Case cases[] = {
        {"plain 1x1", {1.0f, 1.0f}, 0.0f, {1.0f, 1.0f, 1.0f}, -0.5f},
        {"wide box turned upright", {4.0f, 0.2f}, 90.0f, {1.0f, 1.0f, 1.0f}, -0.1f},
        {"scaled twice as wide", {1.0f, 1.0f}, 0.0f, {2.0f, 1.0f, 1.0f}, -1.0f},
        {"mirrored scale", {1.0f, 1.0f}, 0.0f, {-3.0f, 1.0f, 1.0f}, -1.5f},
        {"diamond", {1.0f, 1.0f}, 45.0f, {1.0f, 1.0f, 1.0f}, -0.70710678f},
    };
    for (const auto& c : cases) {
        auto& box = Box(c.what, {0.0f, 0.0f}, c.size);
        box.transform().SetEulerZ(c.eulerZ);
        box.transform().SetLocalScale(c.scale);
        const auto hit = Physics2D::Raycast({-5.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
        ASSERT_TRUE(hit) << c.what;
        EXPECT_NEAR(hit.point.x, c.expectedHitX, 1e-4f) << c.what;
        // Destruction takes effect at the end of a frame, so one is run before the next case.
        // Otherwise the mirrored box, with its edge at -1.5, would hide the diamond at -0.707.
        scene().Destroy(box.gameObject());
        driver.Frame(0.02f);
    }
    auto& circle = Circle("Circle", {0.0f, 0.0f}, 0.5f);
    circle.transform().SetLocalScale({3.0f, 1.0f, 1.0f});
    circle.offset = {0.0f, 1.0f};  // offsets scale too: centre at (0, 1)
    // Cast at y = 1, through the circle's scaled centre, so the hit lies a full radius to the
    // left: 0.5 * 3 = 1.5.
    const auto hit = Physics2D::Raycast({-5.0f, 1.0f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, -1.5f, 1e-4f) << "radius times the larger scale";
}

TEST_F(PhysicsQueryTest, OverlapCircleFindsByDistance) {
    auto& box = Box("Box", {0.0f, 0.0f});            // spans -0.5..0.5
    auto& circle = Circle("Circle", {5.0f, 0.0f});   // radius 0.5
    struct Case {
        Vec2 point;
        float radius;
        engine::Collider2D* expected;
    };
    // Rows for one point differ only in radius and lie on either side of the true gap. The corner
    // pair also rules out a test by axis: (0.9, 0.9) is 0.4 from the box on x and on y, so a
    // radius of 0.5 would pass there, but the corner itself is 0.566 away.
    const Case cases[] = {
        {{0.9f, 0.0f}, 0.45f, &box},       // reaches 0.45
        {{0.9f, 0.0f}, 0.35f, nullptr},    // stops 0.05 short of the edge
        {{0.9f, 0.9f}, 0.6f, &box},        // corner at 0.566
        {{0.9f, 0.9f}, 0.5f, nullptr},
        {{0.0f, 0.0f}, 0.01f, &box},       // fully inside
        {{6.2f, 0.0f}, 0.75f, &circle},    // centres 1.2 apart, radii 1.25
        {{6.2f, 0.0f}, 0.65f, nullptr},    // radii 1.15
        {{2.5f, 0.0f}, 0.5f, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Physics2D::OverlapCircle(c.point, c.radius), c.expected)
            << "at (" << c.point.x << ", " << c.point.y << ") radius " << c.radius;
}

TEST_F(PhysicsQueryTest, OverlapCircleAllFillsTheCallersBufferUpToItsSize) {
    // Three unit boxes side by side, covering x -0.5..2.5 without gaps.
    for (int i = 0; i < 3; ++i) Box(std::string("B") + std::to_string(i), {static_cast<float>(i), 0.0f});
    std::array<engine::Collider2D*, 8> buffer{};
    // The circle covers x -0.2..2.2 and so touches all three boxes.
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.0f, 0.0f}, 1.2f, buffer), 3);
    // The result is the number of entries written, not the number of colliders found: with room
    // for two, a third is dropped and not counted.
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.0f, 0.0f}, 1.2f, std::span(buffer).first(2)), 2);
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.0f, 0.0f}, 0.1f, buffer), 1);
    // Earlier calls have filled the buffer too, so only the entry covered by the returned count is
    // read.
    EXPECT_EQ(buffer[0]->gameObject().name(), "B1");
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.0f, 5.0f}, 1.0f, buffer), 0);
}

TEST_F(PhysicsQueryTest, BoundsAndOverlapPointFollowTheTransform) {
    auto& box = Box("Box", {3.0f, 4.0f}, {2.0f, 1.0f});
    // No frame runs in this test: bounds and point checks must read the transform as it is at the
    // call. A quarter turn swaps the half sizes from (1, 0.5) to (0.5, 1).
    box.transform().SetEulerZ(90.0f);
    auto b = box.bounds();
    EXPECT_NEAR(b.center.x, 3.0f, 1e-5f);
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-5f);
    // The turned box covers x 2.5..3.5 and y 3..5, so this point is inside only if the rotation is
    // applied.
    EXPECT_TRUE(box.OverlapPoint({3.4f, 4.9f}));
    EXPECT_FALSE(box.OverlapPoint({3.9f, 4.4f})) << "inside the unturned box only";

    auto& circle = Circle("Circle", {0.0f, 0.0f}, 0.5f);
    circle.transform().SetLocalScale({2.0f, 3.0f, 1.0f});
    // The offset is scaled by x, 1 * 2 = 2, while the radius takes the larger scale, 0.5 * 3 =
    // 1.5. The circle therefore covers x 0.5..3.5, and the two points below lie 0.1 on either side
    // of its edge.
    circle.offset = {1.0f, 0.0f};
    b = circle.bounds();
    EXPECT_NEAR(b.center.x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.extents.x, 1.5f, 1e-5f);
    EXPECT_TRUE(circle.OverlapPoint({3.4f, 0.0f}));
    EXPECT_FALSE(circle.OverlapPoint({3.6f, 0.0f}));
    circle.gameObject().SetActive(false);
    // Asked at the circle's very centre, so nothing but its inactive state can make this false.
    EXPECT_FALSE(circle.OverlapPoint({2.0f, 0.0f})) << "an inactive collider overlaps nothing";
}

}  // namespace

namespace {

// Colliders below a parent skip their sync while nothing above them changed; every change
// above them, and every change of their own shape, must still reach the queries.
TEST_F(PhysicsQueryTest, QueriesFollowChangesAboveANestedColliderAndToItsShape) {
    // The local offsets add up: 0 + 1 + 1 puts the box at x = 2.
    auto& grand = scene().Create({.name = "Grand"});
    auto& parent = scene().Create({.name = "Parent", .parent = &grand.transform(), .localPosition = {1.0f, 0.0f, 0.0f}});
    auto& child = scene().Create({.name = "Child", .parent = &parent.transform(), .localPosition = {1.0f, 0.0f, 0.0f}});
    auto& box = child.AddComponent<engine::BoxCollider2D>();
    auto under = [](float x) { return Physics2D::Raycast({x, 5.0f}, {0.0f, -1.0f}, 10.0f).collider; };
    driver.Frame(0.02f);
    ASSERT_EQ(under(2.0f), &box);

    // The changes pile up, so the order of the rows matters. The centre goes to 10 + 1 + 1 = 12,
    // then 10 + 2 * 2 = 14, then 10 - 4 = 6; with the grandparent gone and local values kept it is
    // 1 + 1 = 2. A width of 9 around 2 covers -2.5..6.5, which takes in 6 but not -3, and the
    // offset of -10 moves the centre to -8.
    const struct {
        const char* what;
        std::function<void()> change;
        float nowAt;   // x of the box's centre after the change
        float notAt;   // an x it no longer covers
    } cases[] = {
        {"grandparent moved", [&] { grand.transform().SetLocalPosition({10.0f, 0.0f, 0.0f}); }, 12.0f, 2.0f},
        {"grandparent scaled", [&] { grand.transform().SetLocalScale({2.0f, 1.0f, 1.0f}); }, 14.0f, 12.0f},
        {"grandparent turned half round", [&] { grand.transform().SetLocalEulerZ(180.0f); }, 6.0f, 14.0f},
        {"parent re-parented to the root", [&] { parent.transform().SetParent(nullptr, false); }, 2.0f, 6.0f},
        {"box widened", [&] { box.size = {9.0f, 1.0f}; }, 6.0f, -3.0f},
        {"box offset", [&] { box.offset = {-10.0f, 0.0f}; }, -8.0f, 6.0f},
    };
    for (const auto& c : cases) {
        // Lets the previous change settle, so that the collider has nothing pending and would be
        // skipped if the next change went unnoticed.
        driver.Frame(0.02f);
        (void)under(c.nowAt);  // queried and stepped before the change
        c.change();
        EXPECT_EQ(under(c.nowAt), &box) << c.what;
        EXPECT_EQ(under(c.notAt), nullptr) << c.what;
    }
}

}  // namespace
