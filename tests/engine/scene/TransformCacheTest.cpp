// World placements are cached: after any change to a transform or one of its ancestors, the
// next read must give what walking the local placements gives, bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using engine::Quat;
using engine::Transform;
using engine::Vec3;

namespace {

// The world placement from the local ones, walked up the parents the way the engine always has.
struct Walked {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};
// Position is folded from the bottom up: at each ancestor it is scaled, then turned, then shifted.
// With an unturned, unscaled parent at (1, 2, 0), a local (0.5, -1, 0) becomes (1.5, 1, 0).
Walked Walk(const Transform& t) {
    Walked w{t.GetLocalPosition(), t.GetLocalRotation(), t.GetLocalScale()};
    for (const Transform* p = t.parent(); p; p = p->parent())
        w.position = p->GetLocalRotation().Rotate(Vec3::Scale(p->GetLocalScale(), w.position)) + p->GetLocalPosition();
    if (t.parent()) {
        // Rotation and scale are instead built from the root down by recursion. Floating-point
        // products depend on how they are grouped, so regrouping them here could change the last
        // bits and fail the exact comparison.
        const Walked up = Walk(*t.parent());
        w.rotation = up.rotation * t.GetLocalRotation();
        w.scale = Vec3::Scale(up.scale, t.GetLocalScale());
    }
    return w;
}

// Stricter than ==: 0.0 and -0.0 differ here, and a NaN equals itself if the bits agree. T must
// have no padding, whose bytes would be compared too.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class TransformCacheTest : public EngineTest {
protected:
    // grand > parent > child, plus an unrelated root to re-parent under.
    void SetUp() override {
        grand = &scene().Create({.name = "Grand", .localPosition = {1.0f, 2.0f, 0.0f}}).transform();
        parent = &scene().Create({.name = "Parent", .parent = grand, .localPosition = {0.5f, -1.0f, 0.0f}}).transform();
        child = &scene().Create({.name = "Child", .parent = parent, .localPosition = {0.25f, 0.75f, 0.0f}}).transform();
        other = &scene().Create({.name = "Other", .localPosition = {-3.0f, 4.0f, 0.0f}}).transform();
        other->SetLocalEulerZ(30.0f);
        // An uneven scale together with a turn makes the order of the two matter, so whatever is
        // re-parented under other would show a mix-up.
        other->SetLocalScale({2.0f, 0.5f, 1.0f});
        parent->SetLocalEulerZ(15.0f);
    }
    void ExpectMatchesWalk(const Transform& t, const std::string& what) {
        const Walked w = Walk(t);
        EXPECT_TRUE(SameBits(t.GetPosition(), w.position)) << what << ": position";
        EXPECT_TRUE(SameBits(t.GetRotation(), w.rotation)) << what << ": rotation";
        EXPECT_TRUE(SameBits(t.GetLossyScale(), w.scale)) << what << ": lossy scale";
    }

    Transform* grand = nullptr;
    Transform* parent = nullptr;
    Transform* child = nullptr;
    Transform* other = nullptr;
};

TEST_F(TransformCacheTest, EveryKindOfChangeAboveOrAtATransformReachesItsCachedPose) {
    // The changes run in this order on one hierarchy, each starting from what the previous one
    // left. "parent back under grand", for instance, relies on parent having just been made a
    // root, so moving or removing an entry alters what the later ones test.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"grand local position", [&] { grand->SetLocalPosition({7.0f, -2.0f, 1.0f}); }},
        {"grand local rotation", [&] { grand->SetLocalEulerZ(75.0f); }},
        {"grand local scale", [&] { grand->SetLocalScale({3.0f, 2.0f, 1.0f}); }},
        {"grand world position", [&] { grand->SetPosition({-1.0f, -1.0f, 0.0f}); }},
        {"parent world rotation", [&] { parent->SetRotation(Quat::FromEulerZ(200.0f)); }},
        {"parent translate", [&] { parent->Translate({0.5f, 0.5f, 0.0f}, *parent); }},
        {"child world position", [&] { child->SetPosition({4.0f, 4.0f, 0.0f}); }},
        {"parent re-parented, world kept", [&] { parent->SetParent(other, true); }},
        {"parent re-parented, local kept", [&] { parent->SetParent(grand, false); }},
        {"parent made a root", [&] { parent->SetParent(nullptr, true); }},
        {"parent back under grand", [&] { parent->SetParent(grand, true); }},
        {"child's sibling order", [&] { child->SetSiblingIndex(0); }},
    };
    for (const auto& [what, change] : changes) {
        // Read first, so that a stale cache would be seen.
        (void)child->GetPosition();
        (void)parent->GetRotation();
        change();
        ExpectMatchesWalk(*child, what);
        ExpectMatchesWalk(*parent, what);
    }
}

// Setting one world coordinate is SetPosition with the other two as they are, bit for bit, for a
// root whose cache is stale (it writes its local position directly) and for a turned child.
TEST_F(TransformCacheTest, OneWorldCoordinateKeepsTheOthersAsSetPositionWould) {
    // grand is a root; child sits under a parent turned by 15 degrees, so moving it along one
    // world axis changes both its local x and y. That is why the whole local position is compared
    // below.
    for (Transform* t : {grand, child}) {
        for (const bool alongX : {true, false}) {
            // The same start each time; the root's last change is left unread (a stale cache).
            auto prepare = [&] {
                t->SetLocalPosition({0.25f, 0.75f, 0.0f});
                // When t is grand this overrides the line above, and the start is (1.5, -2.25,
                // 0.5). When t is child it moves an ancestor after child's own change.
                grand->SetLocalPosition({1.5f, -2.25f, 0.5f});
            };
            prepare();
            // This read may refresh the cache, so the expected result comes from the full
            // SetPosition route. The second prepare() makes the cache stale again, and no read
            // comes between it and the call under test.
            Vec3 wanted = t->GetPosition();
            (alongX ? wanted.x : wanted.y) = 3.0f;
            t->SetPosition(wanted);
            const Vec3 local = t->GetLocalPosition();

            prepare();
            if (alongX) {
                t->SetPositionX(3.0f);
            } else {
                t->SetPositionY(3.0f);
            }
            const std::string what = t->gameObject().name() + (alongX ? " x" : " y");
            EXPECT_TRUE(SameBits(t->GetLocalPosition(), local)) << what;
            // Checked on child even when grand was the one moved, so that the single-coordinate
            // setters must also reach descendants' caches.
            ExpectMatchesWalk(*child, what);
        }
    }
}

TEST_F(TransformCacheTest, TheWorldVersionMovesOnlyWhenSomethingAboveOrAtChanged) {
    const auto before = child->worldVersion();
    EXPECT_EQ(child->worldVersion(), before) << "reading again changes nothing";
    // Writing back an equal value must not count as a change, or whatever compares versions would
    // redo its work for nothing.
    grand->SetLocalPosition(grand->GetLocalPosition());
    other->SetLocalPosition({9.0f, 9.0f, 0.0f});
    EXPECT_EQ(child->worldVersion(), before) << "the same value, or an unrelated transform, leaves it alone";

    // Only y differs from SetUp, 2.5 instead of 2, which is enough to be a real change two levels
    // above child.
    grand->SetLocalPosition({1.0f, 2.5f, 0.0f});
    const auto moved = child->worldVersion();
    EXPECT_NE(moved, before) << "a grandparent moved";
    // The world placement is kept, so child barely moves, if at all, yet its version must still
    // change because its chain of ancestors did.
    parent->SetParent(other, true);
    EXPECT_NE(child->worldVersion(), moved) << "re-parenting above it";
    ExpectMatchesWalk(*child, "after re-parenting");
}

TEST_F(TransformCacheTest, ACloneTakesTheOriginalsWorldPlacementUnderItsNewParent) {
    (void)child->GetPosition();
    // other is turned and unevenly scaled, so keeping the world placement means new local values
    // for the copy's root, while the child below it keeps its local position bit for bit.
    auto& copy = scene().Instantiate(parent->gameObject(), other);
    const Transform& copiedChild = *copy.transform().GetChild(0);
    EXPECT_TRUE(SameBits(copiedChild.GetLocalPosition(), child->GetLocalPosition()));
    ExpectMatchesWalk(copy.transform(), "clone");
    ExpectMatchesWalk(copiedChild, "clone's child");
    // Near rather than exact: the copy's position has gone from world to local and back through
    // other's turn and scale, which rounds. The checks against the walk can be exact because both
    // sides start from the same local values.
    EXPECT_NEAR(copy.transform().GetPosition().x, parent->GetPosition().x, 1e-5f);
    EXPECT_NEAR(copy.transform().GetPosition().y, parent->GetPosition().y, 1e-5f);
    // The check just above has read the copied child's placement, so a cached value exists that
    // this move, two levels up, must make stale.
    other->SetLocalPosition({0.0f, 0.0f, 0.0f});
    ExpectMatchesWalk(copiedChild, "clone's child after its new parent moved");
}

}  // namespace
