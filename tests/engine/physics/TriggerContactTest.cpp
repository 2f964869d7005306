#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"

using engine::Physics2D;
using engine::PhysicsWorld;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vec2;
using physics_test::Mover;
using physics_test::PhysicsTest;

namespace {

class TriggerContactTest : public PhysicsTest {
protected:
    // A tall trigger wall with no rigid body, moved by its transform every physics step.
    Mover& Hazard(Vec2 at, Vec2 step) {
        auto& wall = Box("Hazard", at, {0.5f, 20.0f});
        wall.isTrigger = true;
        auto& mover = wall.gameObject().AddComponent<Mover>();
        mover.step = step;
        return mover;
    }
};

// The wall (no rigid body) sweeps right over three static boxes, a kinematic player and a
// weightless dynamic body, then back. Box2D reports only the dynamic pair; the rest come from
// the layer's own tracking. Each begin is reported once, to both sides.
TEST_F(TriggerContactTest, TransformMovedTriggerEntersEachColliderOnceAndAgainAfterComingBack) {
    for (int i = 1; i <= 3; ++i) Box("Box" + std::to_string(i), {2.0f * static_cast<float>(i), 0.0f});
    auto& player = Circle("Player", {8.0f, 0.0f});
    player.gameObject().AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    auto& floating = Circle("Floating", {10.0f, 0.0f});
    floating.gameObject().AddComponent<Rigidbody2D>().gravityScale = 0.0f;
    auto& hazard = Hazard({0.0f, 0.0f}, {0.1f, 0.0f});

    Steps(110);  // to x = 11: past everything
    EXPECT_EQ(OthersOf("Hazard"), (std::vector<std::string>{"Box1", "Box2", "Box3", "Player", "Floating"}));
    hazard.step = {-0.1f, 0.0f};
    Steps(55);  // back to x = 5.5: re-enters Floating, Player and Box3
    EXPECT_EQ(OthersOf("Hazard"), (std::vector<std::string>{"Box1", "Box2", "Box3", "Player", "Floating",
                                                            "Floating", "Player", "Box3"}));
    for (const char* name : {"Box1", "Box2"}) EXPECT_EQ(Count(name, "Hazard"), 1) << name;
    for (const char* name : {"Box3", "Player", "Floating"}) EXPECT_EQ(Count(name, "Hazard"), 2) << name;
    EXPECT_NEAR(floating.transform().GetPosition().x, 10.0f, 1e-5f) << "a trigger pushes nothing";
}

TEST_F(TriggerContactTest, TwoOverlappingNonDynamicTriggersMeetOnce) {
    auto& a = Box("A", {0.0f, 0.0f});
    a.isTrigger = true;
    auto& b = Box("B", {5.0f, 0.0f});
    b.isTrigger = true;
    b.gameObject().AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    b.gameObject().GetComponent<Rigidbody2D>()->SetVelocity({-5.0f, 0.0f});
    Steps(60);  // B travels from x = 5 to x = -1, crossing A
    EXPECT_EQ(Count("A", "B"), 1);
    EXPECT_EQ(Count("B", "A"), 1);
    EXPECT_NEAR(b.transform().GetPosition().x, -1.0f, 1e-3f) << "a kinematic body writes its pose back";
}

TEST_F(TriggerContactTest, InactiveOrDisabledTriggerReportsNothingAndWorksAgainWhereItIsNow) {
    Box("Box", {0.0f, 0.0f});
    auto& mover = Hazard({-3.0f, 0.0f}, {0.1f, 0.0f});
    auto& wall = *mover.gameObject().GetComponent<engine::BoxCollider2D>();
    Steps(1);  // built at x = -2.9
    mover.gameObject().SetActive(false);
    wall.transform().SetPosition({0.0f, 0.0f, 0.0f});  // on the box, while inactive
    Steps(5);
    EXPECT_TRUE(physics_test::g_received.empty());
    EXPECT_FALSE(Physics2D::Raycast({-2.9f, 15.0f}, {0.0f, -1.0f}, 30.0f)) << "no body left behind";

    mover.gameObject().SetActive(true);  // its Mover runs again too
    Steps(1);
    EXPECT_EQ(Count("Hazard", "Box"), 1) << "back where its transform is, overlapping the box";
    EXPECT_EQ(Physics2D::Raycast({-2.9f, 15.0f}, {0.0f, -1.0f}, 30.0f).collider, nullptr);
    EXPECT_EQ(Physics2D::Raycast({0.1f, 15.0f}, {0.0f, -1.0f}, 30.0f).collider, &wall);

    wall.SetEnabled(false);
    Steps(3);
    wall.SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Count("Hazard", "Box"), 2) << "re-enabled while overlapping: a new begin";
    EXPECT_EQ(Count("Box", "Hazard"), 2);
}

// A rebuilt shape counts as a new begin for what it overlaps; values written again unchanged, or
// a zero of the other sign, rebuild nothing.
TEST_F(TriggerContactTest, ANewShapeBeginsAgainAndTheSameShapeDoesNot) {
    Box("Box", {0.0f, 0.0f}, {4.0f, 4.0f});
    auto& square = Box("Square", {0.0f, 0.0f});
    square.isTrigger = true;
    auto& round = Circle("Round", {0.0f, 0.0f});
    round.isTrigger = true;
    Steps(1);
    ASSERT_EQ(Count("Box", "Square"), 1);
    ASSERT_EQ(Count("Box", "Round"), 1);

    const struct {
        const char* what;
        std::function<void()> change;
        int squareBegins;
        int roundBegins;
    } cases[] = {
        {"the same values written again",
         [&] {
             square.size = engine::Vec2{square.size};
             square.offset = engine::Vec2{square.offset};
             round.radius = float{round.radius};
         },
         0, 0},
        {"an offset of -0 for 0", [&] { square.offset = {-0.0f, -0.0f}; }, 0, 0},
        {"a wider box", [&] { square.size = {2.0f, 1.0f}; }, 1, 0},
        {"a moved centre", [&] { square.offset = {0.5f, 0.0f}; }, 1, 0},
        {"a larger circle", [&] { round.radius = 0.75f; }, 0, 1},
        {"a moved circle centre", [&] { round.offset = {0.0f, 0.25f}; }, 0, 1},
    };
    for (const auto& c : cases) {
        const int square0 = Count("Box", "Square");
        const int round0 = Count("Box", "Round");
        c.change();
        Steps(2);
        EXPECT_EQ(Count("Box", "Square") - square0, c.squareBegins) << c.what;
        EXPECT_EQ(Count("Box", "Round") - round0, c.roundBegins) << c.what;
    }
}

// Becoming a trigger, ceasing to be one, and losing the rigid body its trigger sat on: the
// tracker follows each at the next step.
TEST_F(TriggerContactTest, TriggerTrackingFollowsTheFlagAndTheBodyItSitsOn) {
    Box("Box", {0.0f, 0.0f}, {4.0f, 4.0f});
    auto& wall = Box("Wall", {0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(Count("Box", "Wall"), 0) << "two solid non-dynamic colliders never meet";
    wall.isTrigger = true;
    Steps(1);
    EXPECT_EQ(Count("Box", "Wall"), 1);
    wall.isTrigger = false;
    Steps(2);
    EXPECT_EQ(Count("Box", "Wall"), 1);
    wall.isTrigger = true;
    Steps(1);
    EXPECT_EQ(Count("Box", "Wall"), 2);

    auto& body = wall.gameObject().AddComponent<Rigidbody2D>();
    body.bodyType = RigidbodyType2D::Kinematic;
    Steps(1);
    EXPECT_EQ(Count("Box", "Wall"), 3) << "moved onto the new body: a new fixture";
    body.SetEnabled(false);  // its fixtures go with its Box2D body
    Steps(1);
    EXPECT_EQ(Count("Box", "Wall"), 4) << "back on a body of its own, still a trigger";
    Steps(2);
    EXPECT_EQ(Count("Box", "Wall"), 4);
}

// A receiver that deactivates another object when a contact reaches it.
class Deactivator : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    void OnTriggerEnter2D(engine::Collider2D&) override {
        if (target) target->SetActive(false);
    }
};

TEST_F(TriggerContactTest, ContactWhoseColliderDiedOrStoppedBeforeItsTurnIsSkipped) {
    auto& wall = Box("Wall", {0.0f, 0.0f}, {0.5f, 20.0f});
    wall.isTrigger = true;
    auto& doomed = Box("Doomed", {0.0f, 3.0f});
    Box("Kept", {0.0f, -3.0f});
    auto& world = PhysicsWorld::Current();
    world.Step(0.02f);
    ASSERT_EQ(world.pendingContactCount(), 2u);
    scene().Destroy(doomed.gameObject());
    scene().FlushDestroyed();  // dead before the dispatch
    world.DispatchContacts();
    EXPECT_EQ(OthersOf("Wall"), (std::vector<std::string>{"Kept"}));
    EXPECT_EQ(world.pendingContactCount(), 0u);

    // Now from inside the dispatch: the first contact's handler deactivates the second's collider.
    physics_test::g_received.clear();
    auto& first = Box("First", {0.0f, 6.0f});
    auto& second = Box("Second", {0.0f, 9.0f});
    first.gameObject().AddComponent<Deactivator>().target = &second.gameObject();
    world.Step(0.02f);
    ASSERT_EQ(world.pendingContactCount(), 2u);
    world.DispatchContacts();
    EXPECT_EQ(OthersOf("Wall"), (std::vector<std::string>{"First"}));
    EXPECT_EQ(Count("Second", "Wall"), 0);
}

}  // namespace
