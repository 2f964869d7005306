/*
 * Gives physics tests a scene in which contacts can be counted. The helpers build an object with a
 * collider and a logger; the logger turns contact callbacks into entries of one global list, and
 * the counting helpers read that list by object name. Set up objects first, then run steps, then
 * read. An object built without the helpers logs nothing until the test adds a logger to it.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace physics_test {

// One delivered contact, as "receiver<-other" plus the collision when solid.
struct Received {
    // Names are copied, so an entry can still be read after its objects are destroyed.
    std::string receiver;
    std::string other;
    bool trigger = false;
    // Left at its default for a trigger contact.
    engine::Collision2D collision;
};

// Inline, so the test files that include this header share one list. Entries stand in order of
// delivery, and SetUp empties it so that no test counts an earlier one's contacts.
inline std::vector<Received> g_received;

// Logs every contact its object receives.
class ContactLog : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        g_received.push_back({gameObject().name(), other.gameObject().name(), true, {}});
    }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        // The collision's `collider` is the other side; the receiver's own is `otherCollider`.
        g_received.push_back({gameObject().name(), c.collider->gameObject().name(), false, c});
    }
};

// Moves its object by `step` every physics step.
class Mover : public engine::Component {
public:
    engine::Vec2 step;
    void FixedUpdate() override { transform().Translate(engine::Vec3(step)); }
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override { g_received.clear(); }

    // `at` is the centre and `size` the full extent. No rigid body is added: a test that wants one
    // adds it through the returned collider's object.
    engine::BoxCollider2D& Box(const std::string& name, engine::Vec2 at, engine::Vec2 size = {1.0f, 1.0f},
                               int layer = 0) {
        auto& go = scene().Create({.name = name, .layer = layer, .localPosition = engine::Vec3(at)});
        auto& box = go.AddComponent<engine::BoxCollider2D>();
        box.size = size;
        go.AddComponent<ContactLog>();
        return box;
    }
    engine::CircleCollider2D& Circle(const std::string& name, engine::Vec2 at, float radius = 0.5f) {
        auto& go = scene().Create({.name = name, .localPosition = engine::Vec3(at)});
        auto& circle = go.AddComponent<engine::CircleCollider2D>();
        circle.radius = radius;
        go.AddComponent<ContactLog>();
        return circle;
    }
    // How many contacts `receiver` got from `other`.
    static int Count(const std::string& receiver, const std::string& other) {
        int n = 0;
        // Adds 1 for a match and 0 otherwise. Trigger and solid contacts both count, but in one
        // direction only: what `other` received is not included.
        for (const auto& r : g_received) n += r.receiver == receiver && r.other == other;
        return n;
    }
    // The "other" names that `receiver` got, in order.
    static std::vector<std::string> OthersOf(const std::string& receiver) {
        // Repeats are kept, so a second entry into the same collider shows up as a second name.
        std::vector<std::string> out;
        for (const auto& r : g_received)
            if (r.receiver == receiver) out.push_back(r.other);
        return out;
    }
    void Steps(int n) { driver.Frames(n, 0.02f); }  // one physics step per frame
};

}  // namespace physics_test
