#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

// Clones the template at "Prefabs/Cloud" where the template itself stands, once per start.
class Instantiation : public engine::Component {
public:
    void Start() override;
};

// Lives kLifetime seconds from its first frame, then destroys its object.
class DestroyCloud : public engine::Component {
public:
    static constexpr float kLifetime = 0.9f;

    void Start() override;
    void DestroyIt();
};

// A seed that shakes ("IsTouched") for a moment each time the character passes.
class Seed_collider : public engine::Component {
public:
    static constexpr float kShakeTime = 0.2f;

    engine::Ref<engine::Animator> seedanim;  // its own, found at start

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void SeedShake();
};

// The dusk level's exit: the character entering it loads "SkyClouds" after kDelay seconds.
class LvlChange_DusktoSky : public engine::Component {
public:
    static constexpr float kDelay = 0.2f;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void LvlChange();
};

// The sky level's exit: the character entering it loads "FurForest" after kDelay seconds.
class LvlChange_Sky_Forest : public engine::Component {
public:
    static constexpr float kDelay = 0.5f;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void LvlChange();
};

// The forest's light: off at start; each "FurFly" that enters toggles it, lights its
// particles and loads "Dusk" kDelay seconds later.
class ToggleLight : public engine::Component {
public:
    static constexpr float kDelay = 2.0f;

    engine::Ref<engine::GameObject> theLight;           // carries the Light2D, set in the scene
    engine::Ref<engine::ParticleSystem> Lightparticles;  // set in the scene

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void LvlChange2();
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game
