#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/step/core/ObstacleDestroyer.h"
#include "support/EngineTest.h"

namespace {

constexpr float kStep = 0.02f;  // one physics step per frame

// Moves its object by `step` every physics step, like the hazard's wall.
class Mover : public engine::Component {
public:
    engine::Vec2 step;
    void FixedUpdate() override { transform().Translate(engine::Vec3(step)); }
};

class ObstacleDestroyerTest : public EngineTest {
protected:
    engine::BoxCollider2D& Box(const char* name, engine::Vec2 at, bool trigger) {
        auto& go = scene().Create({.name = name, .localPosition = engine::Vec3(at, 0.0f)});
        auto& box = go.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = trigger;
        return box;
    }
};

// A trigger moved by its transform meets a collider 3 units to its right after about 20
// steps; whichever side carries the destroyer, and whatever the other collider is, the
// destroyer's object is gone to the origin.
TEST_F(ObstacleDestroyerTest, AnyTriggerContactDeactivatesItsObjectAtTheOrigin) {
    struct Case {
        const char* what;
        bool destroyerMoves;   // the destroyer is the moving trigger; else it stands still
        bool standingTrigger;  // the collider that stands still is a trigger too
        bool standingDynamic;  // ... sits on a weightless dynamic body
    };
    const Case cases[] = {
        {"a trigger sweeps over a solid destroyer", false, false, false},
        {"a trigger sweeps over a trigger destroyer", false, true, false},
        {"a moving destroyer meets a solid step", true, false, false},
        {"a moving destroyer meets a dynamic body", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneManager::Current().UnloadAll();
        auto& moving = Box("Moving", {0.0f, 1.0f}, true);
        moving.gameObject().AddComponent<Mover>().step = {0.1f, 0.0f};
        const engine::Vec2 standingAt{3.0f, 1.0f};
        auto& standing = Box("Standing", standingAt, c.standingTrigger);
        if (c.standingDynamic) standing.gameObject().AddComponent<engine::Rigidbody2D>().gravityScale = 0.0f;
        engine::GameObject& destroyer = (c.destroyerMoves ? moving : standing).gameObject();
        destroyer.AddComponent<game::ObstacleDestroyer>();

        driver.Frames(10, kStep);
        ASSERT_TRUE(destroyer.activeSelf()) << "no contact yet";
        driver.Frames(20, kStep);
        EXPECT_FALSE(destroyer.activeSelf());
        EXPECT_EQ(destroyer.transform().GetPosition(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
        engine::GameObject& other = (c.destroyerMoves ? standing : moving).gameObject();
        EXPECT_TRUE(other.activeSelf()) << "the other side is left alone";
    }
}

}  // namespace
