#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/bouncer/LevelPieces.h"
#include "game/bouncer/PlayerController.h"
#include "support/EngineTest.h"

namespace bouncer_test {

constexpr int kGroundLayer = 8;
constexpr float kStep = 0.02f;  // one physics step per frame

// Registers a template for the length of a test, and forgets it afterwards.
class ScopedTemplate {
public:
    ScopedTemplate(std::string name, std::string path, engine::TemplateBuilder builder) : name_(name) {
        engine::Templates::Register(std::move(name), std::move(path), std::move(builder));
    }
    ~ScopedTemplate() { engine::Templates::Unregister(name_); }
    ScopedTemplate(const ScopedTemplate&) = delete;
    ScopedTemplate& operator=(const ScopedTemplate&) = delete;

private:
    std::string name_;
};

// The puff the character leaves on clouds: a short-lived object, as the content makes it.
inline engine::GameObject& BuildPuff(engine::Scene& assets) {
    auto& puff = assets.Create({.name = "CloudPuff"});
    puff.AddComponent<game::DestroyCloud>();
    return puff;
}

// A character of mass 2 (a unit circle on the ground layer, so its own collider lies in the
// probe circle), feet 0.5 below its centre, over a floor whose top is at y = 0.5.
class BouncerTest : public EngineTest {
protected:
    void TearDown() override {
        engine::detail::InputFrame::Reset();
        EngineTest::TearDown();
    }

    engine::GameObject& Floor(engine::Vec2 at = {0.0f, 0.0f}, engine::Vec2 size = {40.0f, 1.0f},
                              const char* tag = "Untagged") {
        auto& floor = scene().Create({.name = "Floor", .tag = tag, .layer = kGroundLayer, .localPosition = engine::Vec3(at)});
        floor.AddComponent<engine::BoxCollider2D>().size = size;
        return floor;
    }

    game::PlayerController& Character(engine::Vec2 at, float gravityScale = 1.0f) {
        scene().BeginBuild();
        auto& go = scene().Create({.name = "Player", .tag = "Player", .layer = kGroundLayer, .localPosition = engine::Vec3(at)});
        body = &go.AddComponent<engine::Rigidbody2D>();
        body->gravityScale = gravityScale;
        body->freezeRotation = true;
        body->SetMass(kMass);
        go.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
        animator = &go.AddComponent<engine::Animator>();
        auto& feet = scene().Create({.name = "GroundCheck", .parent = &go.transform(), .localPosition = {0.0f, -0.5f, 0.0f}});
        player = &go.AddComponent<game::PlayerController>();
        player->groundCheck = &feet.transform();
        player->whatIsGround = 1 << kGroundLayer;
        scene().EndBuild();
        return *player;
    }

    // Presses a button for the next frame and lets go after it.
    void Press(const char* button) {
        engine::Input::QueueButtonDown(button);
        driver.Frame(kStep);
        engine::Input::QueueButtonUp(button);
    }
    void Frames(int n) { driver.Frames(n, kStep); }
    // Vertical speed gained over one more frame, net of gravity.
    float Vy() const { return body->velocity().y; }

    // A contact as the engine reports it to the character: `tag` on the other side, struck at
    // `speed` (the relative velocity's length).
    engine::Collision2D HitBy(const char* tag, float speed) {
        auto& other = scene().Create({.name = std::string("Hit ") + tag, .tag = tag});
        auto& box = other.AddComponent<engine::BoxCollider2D>();
        box.SetEnabled(false);  // the test reports the contact; the shape takes no part
        engine::Collision2D c;
        c.collider = &box;
        c.relativeVelocity = {0.0f, -speed};
        return c;
    }

    static constexpr float kMass = 2.0f;
    engine::Rigidbody2D* body = nullptr;
    engine::Animator* animator = nullptr;
    game::PlayerController* player = nullptr;
};

}  // namespace bouncer_test
