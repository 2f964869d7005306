// Contacts: recorded during a step (Box2D's begins and the trigger tracker's), delivered after it.
#include <algorithm>

#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/scene/GameObject.h"

namespace engine {
using namespace physics_detail;

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }

namespace physics_detail {

void ContactRecorder::BeginContact(b2Contact* contact) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    PendingContact e;
    e.a = state_.colliders[static_cast<std::size_t>(ColliderIndexOf(fa))].owner;
    e.b = state_.colliders[static_cast<std::size_t>(ColliderIndexOf(fb))].owner;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    if (!e.trigger) {
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        e.pointCount = std::min(contact->GetManifold()->pointCount, Collision2D::kMaxContacts);
        e.normal = FromB2(world.normal);
        b2Vec2 mid(0.0f, 0.0f);
        for (int i = 0; i < e.pointCount; ++i) {
            e.points[static_cast<std::size_t>(i)] = FromB2(world.points[i]);
            e.separations[static_cast<std::size_t>(i)] = world.separations[i];
            mid += world.points[i];
        }
        if (e.pointCount > 0) mid *= 1.0f / static_cast<float>(e.pointCount);
        const b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(mid);
        const b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(mid);
        e.relativeVelocity = FromB2(va - vb);
    }
    state_.contacts.push_back(e);
}

bool ShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB) {
    // Distance between the cores (a circle's core is its centre, a box's is the box itself,
    // without the skin Box2D puts around polygons); overlapping cores read as 0.
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    const float ra = a.GetType() == b2Shape::e_circle ? a.m_radius : 0.0f;
    const float rb = b.GetType() == b2Shape::e_circle ? b.m_radius : 0.0f;
    return output.distance <= ra + rb + 10.0f * b2_epsilon;
}

bool PassesQueryFilter(const PhysicsState& state, const b2Fixture& fixture, int layerMask) {
    if (fixture.IsSensor() && !state.queriesHitTriggers) return false;
    const Collider2D* c = state.colliders[static_cast<std::size_t>(ColliderIndexOf(&fixture))].owner;
    const int layer = c->gameObject().layer();
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

namespace {

// Collects the non-dynamic colliders overlapping one trigger on a non-dynamic body.
class TriggerOverlaps final : public b2QueryCallback {
public:
    TriggerOverlaps(PhysicsState& state, int index) : state_(state), index_(index) {
        const ColliderRecord& rec = state.colliders[static_cast<std::size_t>(index)];
        fixture_ = rec.fixture;
        serial_ = rec.serial;
    }
    void Run() { state_.world->QueryAABB(this, fixture_->GetAABB(0)); }
    bool ReportFixture(b2Fixture* other) override {
        const b2Body* body = fixture_->GetBody();
        const b2Body* otherBody = other->GetBody();
        // Same body: never in contact. A dynamic body: Box2D reports the pair itself.
        if (otherBody == body || otherBody->GetType() == b2_dynamicBody) return true;
        if (!ShapesOverlap(*fixture_->GetShape(), body->GetTransform(), *other->GetShape(), otherBody->GetTransform()))
            return true;
        const int otherIndex = ColliderIndexOf(other);
        const std::uint32_t otherSerial = state_.colliders[static_cast<std::size_t>(otherIndex)].serial;
        OverlapPair pair;
        if (serial_ < otherSerial) {
            pair = {(std::uint64_t{serial_} << 32) | otherSerial, index_, otherIndex};
        } else {
            pair = {(std::uint64_t{otherSerial} << 32) | serial_, otherIndex, index_};
        }
        state_.overlaps.push_back(pair);
        return true;
    }

private:
    PhysicsState& state_;
    int index_;
    b2Fixture* fixture_ = nullptr;
    std::uint32_t serial_ = 0;
};

bool KeyLess(const OverlapPair& x, const OverlapPair& y) { return x.key < y.key; }
bool KeyEqual(const OverlapPair& x, const OverlapPair& y) { return x.key == y.key; }

}  // namespace

void TrackNonDynamicTriggers(PhysicsState& s) {
    s.previousOverlaps.swap(s.overlaps);
    s.overlaps.clear();
    for (const int i : s.sensors) {
        const ColliderRecord& rec = s.colliders[static_cast<std::size_t>(i)];
        if (rec.fixture->GetBody()->GetType() == b2_dynamicBody) continue;
        TriggerOverlaps(s, i).Run();
    }
    // Two such triggers find each other twice; a sorted list is the set of pairs.
    std::sort(s.overlaps.begin(), s.overlaps.end(), KeyLess);
    s.overlaps.erase(std::unique(s.overlaps.begin(), s.overlaps.end(), KeyEqual), s.overlaps.end());
    // Pairs overlapping now and not after the previous step have begun.
    auto before = s.previousOverlaps.begin();
    for (const OverlapPair& pair : s.overlaps) {
        while (before != s.previousOverlaps.end() && before->key < pair.key) ++before;
        if (before != s.previousOverlaps.end() && before->key == pair.key) continue;
        PendingContact e;
        e.a = s.colliders[static_cast<std::size_t>(pair.a)].owner;
        e.b = s.colliders[static_cast<std::size_t>(pair.b)].owner;
        e.trigger = true;
        s.contacts.push_back(e);
    }
}

}  // namespace physics_detail

namespace {

bool TakesPart(const Collider2D* c) { return c && c->isActiveAndEnabled() && ComponentAccess::Handle(*c); }

template <class Deliver>
void ToObjectAndBody(const Collider2D& self, Deliver deliver) {
    GameObject& go = self.gameObject();
    deliver(go);
    if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &go) deliver(rb->gameObject());
}

// Index loop: a handler may add components while we walk.
void SendTrigger(GameObject& go, Collider2D& other) {
    for (std::size_t i = 0; i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        if (c->isActiveAndEnabled()) c->OnTriggerEnter2D(other);
    }
}

void SendCollision(GameObject& go, const Collision2D& collision) {
    for (std::size_t i = 0; i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        if (c->isActiveAndEnabled()) c->OnCollisionEnter2D(collision);
    }
}

// The collision as `self` sees it; `sign` is +1 when self is the contact's first collider.
Collision2D CollisionFor(Collider2D& self, Collider2D& other, const PendingContact& e, float sign) {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &self;
    c.rigidbody = other.attachedRigidbody();
    c.otherRigidbody = self.attachedRigidbody();
    c.relativeVelocity = e.relativeVelocity * sign;
    c.contactCount = e.pointCount;
    // Box2D's normal points from the first collider to the second; ours from other to self.
    const Vec2 normal = e.normal * -sign;
    for (int i = 0; i < e.pointCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        c.contacts[k] = {e.points[k], normal, e.separations[k]};
    }
    return c;
}

}  // namespace

void PhysicsWorld::DispatchContacts() {
    // By index and by copy, re-reading the list each time: handlers may create colliders, run
    // queries, change the scene or even reset the world.
    for (std::size_t i = 0; i < state_->contacts.size(); ++i) {
        const PendingContact e = state_->contacts[i];
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (!TakesPart(a) || !TakesPart(b)) continue;
        if (e.trigger) {
            ToObjectAndBody(*a, [&](GameObject& go) { SendTrigger(go, *b); });
            if (TakesPart(b) && e.a.Get()) ToObjectAndBody(*b, [&](GameObject& go) { SendTrigger(go, *a); });
        } else {
            const Collision2D forA = CollisionFor(*a, *b, e, 1.0f);
            ToObjectAndBody(*a, [&](GameObject& go) { SendCollision(go, forA); });
            if (TakesPart(b) && e.a.Get()) {
                const Collision2D forB = CollisionFor(*b, *a, e, -1.0f);
                ToObjectAndBody(*b, [&](GameObject& go) { SendCollision(go, forB); });
            }
        }
    }
    state_->contacts.clear();
}

}  // namespace engine
