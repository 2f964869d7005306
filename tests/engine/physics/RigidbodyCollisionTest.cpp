/*
 * Drives rigid bodies and colliders through the physics world and checks what comes out: the
 * contacts delivered to each side, the poses written back to transforms, masses, and the number of
 * bodies the world holds. Tests place objects through the fixture, advance them with Steps, then
 * count what g_received recorded for a receiver and the other object. Bodies come into being or
 * catch up with their components at a sync, a step or a query, so several tests call one of these
 * before they look at the world. Destroy takes effect at the end of a frame, which is why
 * driver.Frame precedes the body counts that depend on it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"

using engine::Physics2D;
using engine::PhysicsWorld;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vec2;
using physics_test::g_received;
using physics_test::PhysicsTest;

namespace {

class RigidbodyCollisionTest : public PhysicsTest {};

TEST_F(RigidbodyCollisionTest, FallingCircleHitsTheFloorOnceWithItsImpactVelocity) {
    auto& floor = Box("Floor", {0.0f, 0.0f}, {4.0f, 1.0f});  // top at y = 0.5
    auto& ball = Circle("Ball", {0.0f, 5.0f});                // bottom at y = 4.5: a 4 unit drop
    auto& rb = ball.gameObject().AddComponent<Rigidbody2D>();
    // A step is 0.02 s, so this is 2 s. The 4 unit drop takes about 0.9 s, which leaves time for
    // the ball to come to rest.
    Steps(100);

    ASSERT_EQ(Count("Ball", "Floor"), 1);
    ASSERT_EQ(Count("Floor", "Ball"), 1);
    // Speed after a free fall of 4 units: sqrt(2 * 9.81 * 4) is about 8.86. The check below allows
    // 10% because the simulation moves in discrete steps.
    const float impact = std::sqrt(2.0f * 9.81f * 4.0f);
    for (const auto& r : g_received) {
        const engine::Collision2D& c = r.collision;
        const bool ballSide = r.receiver == "Ball";
        // The ball hears about -8.86 - 0 and the floor 0 - (-8.86), so the sign flips with the
        // receiver. The contact normal has the opposite sign: up for the ball, down for the floor.
        const float down = ballSide ? -1.0f : 1.0f;  // receiver's velocity minus the other's
        EXPECT_NEAR(c.relativeVelocity.y, down * impact, 0.1f * impact) << r.receiver;
        EXPECT_NEAR(c.relativeVelocity.x, 0.0f, 1e-3f) << r.receiver;
        // collider and rigidbody belong to the other side, otherCollider and otherRigidbody to the
        // receiver. The cast gives the two branches one type, as floor and ball are different
        // collider classes.
        EXPECT_EQ(c.collider, ballSide ? static_cast<engine::Collider2D*>(&floor) : &ball);
        EXPECT_EQ(c.otherCollider, ballSide ? static_cast<engine::Collider2D*>(&ball) : &floor);
        EXPECT_EQ(c.rigidbody, ballSide ? nullptr : &rb);
        EXPECT_EQ(c.otherRigidbody, ballSide ? &rb : nullptr);
        ASSERT_GE(c.contactCount, 1);
        EXPECT_NEAR(c.contacts[0].normal.y, -down, 1e-3f) << "from the other side towards the receiver";
        EXPECT_NEAR(c.contacts[0].point.y, 0.5f, 0.05f);
    }
    EXPECT_NEAR(ball.transform().GetPosition().y, 1.0f, 0.02f) << "at rest on the floor, pose written back";
    EXPECT_NEAR(rb.velocity().y, 0.0f, 0.05f);
}

// While every body is static the world skips Box2D's solver; a body that arrives later must
// still meet the static colliders where they were moved meanwhile, and only there.
TEST_F(RigidbodyCollisionTest, ABodyArrivingInAStaticWorldMeetsCollidersWhereTheyWereMoved) {
    auto& floor = Box("Floor", {0.0f, 0.0f}, {4.0f, 1.0f});
    Box("Ledge", {20.0f, 0.0f}, {4.0f, 1.0f});
    // Fifty moves of 0.2 leave the floor centred at x = 10, spanning 8 to 12. The ball dropped
    // there would miss both its old span, -2 to 2, and the ledge's, 18 to 22.
    for (int i = 1; i <= 50; ++i) {
        floor.transform().SetPosition({0.2f * static_cast<float>(i), 0.0f, 0.0f});
        Steps(1);
    }
    EXPECT_TRUE(g_received.empty()) << "static colliders never touch each other";
    auto& ball = Circle("Ball", {10.0f, 3.0f});  // over the floor's new place only
    ball.gameObject().AddComponent<Rigidbody2D>();
    Steps(100);
    EXPECT_EQ(Count("Ball", "Floor"), 1);
    EXPECT_EQ(Count("Ball", "Ledge"), 0);
    EXPECT_NEAR(ball.transform().GetPosition().y, 1.0f, 0.02f) << "resting on the floor";
    // Back to a static world: the ball, made static, stays put and nothing begins again.
    ball.gameObject().GetComponent<Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Static;
    // A second begin here would raise the count above 1, so the switch to static must not report
    // the resting contact again.
    Steps(20);
    EXPECT_EQ(Count("Ball", "Floor"), 1);
    EXPECT_NEAR(ball.transform().GetPosition().y, 1.0f, 0.02f);
}

TEST_F(RigidbodyCollisionTest, BodiesMadeInABuildWorkAndChildCollidersReportToTheBodysObjectToo) {
    scene().BeginBuild();
    Box("Floor", {0.0f, 0.0f}, {10.0f, 1.0f});
    auto& crate = scene().Create({.name = "Crate", .localPosition = {0.0f, 3.0f, 0.0f}});
    auto& rb = crate.AddComponent<Rigidbody2D>();
    crate.AddComponent<physics_test::ContactLog>();
    // The crate has no collider of its own. The part's box spans x = 0 to 2, and its centre is the
    // body's centre of mass, so the crate lands flat although its own origin is at the box's edge.
    auto& part = scene().Create({.name = "Part", .parent = &crate.transform(), .localPosition = {1.0f, 0.0f, 0.0f}});
    auto& partBox = part.AddComponent<engine::BoxCollider2D>();
    partBox.size = {2.0f, 1.0f};
    part.AddComponent<physics_test::ContactLog>();
    EXPECT_EQ(PhysicsWorld::Current().bodyCount(), 0) << "nothing exists before the build closes";
    scene().EndBuild();

    EXPECT_EQ(partBox.attachedRigidbody(), &rb);
    EXPECT_NEAR(rb.mass(), 2.0f, 1e-4f) << "2 x 1 at density 1, on the parent's body";
    Steps(100);
    EXPECT_EQ(Count("Part", "Floor"), 1);
    EXPECT_EQ(Count("Crate", "Floor"), 1) << "the rigid body's object hears its child's contacts";
    // The floor is told of the collider's object, Part, not of the object that owns the body.
    EXPECT_EQ(Count("Floor", "Part"), 1);
    EXPECT_NEAR(crate.transform().GetPosition().y, 1.0f, 0.02f) << "the body carries the child collider";
    EXPECT_NEAR(part.transform().GetPosition().x, 1.0f, 1e-3f);
    // One body for the floor and one for the crate; the part adds none.
    EXPECT_EQ(PhysicsWorld::Current().bodyCount(), 2);
}

TEST_F(RigidbodyCollisionTest, TransformMovesTeleportAndSettingsApply) {
    auto& box = Box("Box", {0.0f, 0.0f}, {2.0f, 1.0f});
    auto& rb = box.gameObject().AddComponent<Rigidbody2D>();
    EXPECT_NEAR(rb.mass(), 2.0f, 1e-4f);
    rb.SetMass(5.0f);
    EXPECT_NEAR(rb.mass(), 5.0f, 1e-4f);
    rb.AddForce({10.0f, 0.0f}, engine::ForceMode2D::Impulse);
    EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-4f) << "impulse over mass";
    // A mass of zero hands the mass back to the colliders: 2 x 1 at density 1 gives 2 again.
    rb.SetMass(0.0f);
    EXPECT_TRUE(rb.useAutoMass());
    EXPECT_NEAR(rb.mass(), 2.0f, 1e-4f);

    rb.gravityScale = 0.0f;
    // Clears the speed of 2 left by the impulse, which would otherwise carry the box sideways.
    rb.SetVelocity({0.0f, 0.0f});
    Steps(5);
    EXPECT_NEAR(box.transform().GetPosition().y, 0.0f, 1e-6f) << "no gravity";

    box.transform().SetPosition({20.0f, 7.0f, 0.0f});  // teleport by hand
    Steps(1);
    EXPECT_NEAR(rb.position().x, 20.0f, 1e-5f);
    EXPECT_NEAR(box.transform().GetPosition().y, 7.0f, 1e-5f);

    rb.bodyType = RigidbodyType2D::Kinematic;
    rb.gravityScale = 1.0f;
    rb.SetVelocity({1.0f, 0.0f});
    Steps(10);
    // Ten steps of 0.02 s at speed 1 add 0.2 to x = 20. The y check shows that gravity, switched
    // on again above, does not act on a kinematic body.
    EXPECT_NEAR(box.transform().GetPosition().x, 20.2f, 1e-4f) << "kinematic: its velocity only";
    EXPECT_NEAR(box.transform().GetPosition().y, 7.0f, 1e-5f);

    // Deactivated, moved, activated: it comes back where its transform is, not where it was.
    box.gameObject().SetActive(false);
    EXPECT_EQ(PhysicsWorld::Current().bodyCount(), 0);
    box.transform().SetPosition({-5.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Physics2D::OverlapCircle({20.2f, 7.0f}, 0.1f));
    box.gameObject().SetActive(true);
    // No step has run since the activation, so the query itself has to find the body at its new
    // place.
    EXPECT_EQ(Physics2D::OverlapCircle({-5.0f, 0.0f}, 0.1f), &box);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f) << "keeps its velocity across the pause";
}

TEST_F(RigidbodyCollisionTest, ClonesGetTheirOwnBodies) {
    auto& original = Box("Crate", {0.0f, 0.0f});
    original.gameObject().AddComponent<Rigidbody2D>().gravityScale = 0.0f;
    auto& world = PhysicsWorld::Current();
    // Gives the original a live body before it is cloned, so a clone that shared it would show up
    // in the counts below.
    world.Sync();
    auto& clone = scene().Instantiate(original.gameObject());
    clone.transform().SetPosition({5.0f, 0.0f, 0.0f});
    auto* cloneBox = clone.GetComponent<engine::BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 0.0f}, 0.1f), cloneBox);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 0.1f), &original);
    EXPECT_EQ(world.bodyCount(), 2);
    scene().Destroy(original.gameObject());
    driver.Frame(0.02f);
    EXPECT_EQ(world.bodyCount(), 1);
    EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 0.0f}, 0.1f), cloneBox) << "the clone's body is its own";
    EXPECT_EQ(cloneBox->attachedRigidbody(), clone.GetComponent<Rigidbody2D>());
}

TEST_F(RigidbodyCollisionTest, DestroyingRemovesBodiesAndResetClearsEverything) {
    auto& floor = Box("Floor", {0.0f, 0.0f}, {4.0f, 1.0f});
    // The ball's bottom is at y = 0.4, 0.1 below the floor's top.
    auto& ball = Circle("Ball", {0.0f, 0.9f});  // already touching
    ball.gameObject().AddComponent<Rigidbody2D>();
    auto& world = PhysicsWorld::Current();
    world.Sync();
    EXPECT_EQ(world.bodyCount(), 2);
    scene().Destroy(*ball.gameObject().GetComponent<Rigidbody2D>());
    driver.Frame(0.02f);
    EXPECT_EQ(world.bodyCount(), 1) << "the body went at the frame's end, its fixture with it";
    world.Sync();
    EXPECT_EQ(world.bodyCount(), 2) << "the ball's collider got its own static body";
    scene().Destroy(ball.gameObject());
    driver.Frame(0.02f);
    EXPECT_EQ(world.bodyCount(), 1);

    // Gravity and the query setting are moved off their defaults so that the checks after Reset
    // can tell that it restores them.
    world.SetGravity({0.0f, -1.0f});
    Physics2D::SetQueriesStartInColliders(false);
    world.Step(0.02f);
    world.Reset();
    EXPECT_EQ(world.bodyCount(), 0);
    EXPECT_EQ(world.pendingContactCount(), 0u);
    EXPECT_EQ(world.gravity(), (Vec2{0.0f, -9.81f}));
    EXPECT_TRUE(Physics2D::queriesStartInColliders());
    // The floor's component is still alive and enabled, yet the query finds nothing: Reset forgets
    // colliders as well as bodies. Only enabling it again, below, brings it back.
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 0.1f), nullptr);
    floor.SetEnabled(false);  // unregistering after a reset is harmless
    floor.SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 0.1f), &floor);
}

}  // namespace
