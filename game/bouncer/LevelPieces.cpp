/*
 * Small level behaviours that react to a start or a trigger and mostly finish their work through a
 * delayed call. Trigger handlers filter by tag, then hand one of their own methods to CallLater,
 * which runs it once the delay has passed. The delayed methods destroy the object, end an
 * animation or load the next scene.
 */
#include "game/bouncer/LevelPieces.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light2D.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TweenService.h"
#include "game/bouncer/BouncerNames.h"

namespace game {
namespace {

// Runs `call` on `self` after `seconds` of game time, unless `self` is gone by then.
template <class C>
void CallLater(C* self, float seconds, void (C::*call)()) {
    // The lambda holds a Ref instead of the raw pointer because the component may be destroyed
    // during the wait; Get then gives null and the call is dropped.
    engine::TweenService::Current()
        .DelayedCall(seconds,
                     [ref = engine::Ref<C>(self), call] {
                         if (C* c = ref.Get()) (c->*call)();
                     })
        .SetOwner(self->GetId());
}

bool IsPlayer(const engine::Collider2D& other) { return other.gameObject().CompareTag(bouncer::kPlayerTag); }

}  // namespace

void Instantiation::Start() {
    const engine::GameObject* cloud = engine::Templates::Load(bouncer::kCloudPath);
    if (!cloud) {
        engine::Log::Warning(std::string("No template at ") + bouncer::kCloudPath);
        return;
    }
    // Needs the null check above, since the template is dereferenced here.
    scene().Instantiate(*cloud);  // a clone keeps the template's own placement
}

// The countdown begins in Start, so the lifetime is counted from there.
void DestroyCloud::Start() { CallLater(this, kLifetime, &DestroyCloud::DestroyIt); }

void DestroyCloud::DestroyIt() { scene().Destroy(gameObject()); }

void Seed_collider::Start() { seedanim = GetComponent<engine::Animator>(); }

void Seed_collider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsPlayer(other)) return;
    // The reset is scheduled independently of the animator, which is looked up again when the
    // delay ends.
    CallLater(this, kShakeTime, &Seed_collider::SeedShake);
    if (engine::Animator* a = seedanim.Get()) a->SetBool(bouncer::kIsTouchedParameter, true);
}

void Seed_collider::SeedShake() {
    if (engine::Animator* a = seedanim.Get()) a->SetBool(bouncer::kIsTouchedParameter, false);
}

void LvlChange_DusktoSky::OnTriggerEnter2D(engine::Collider2D& other) {
    // The load waits on this component: if it is destroyed within the delay, the scene does not
    // change.
    if (IsPlayer(other)) CallLater(this, kDelay, &LvlChange_DusktoSky::LvlChange);
}

void LvlChange_DusktoSky::LvlChange() { engine::SceneManager::Current().LoadScene(bouncer::kSkyClouds); }

void LvlChange_Sky_Forest::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsPlayer(other)) CallLater(this, kDelay, &LvlChange_Sky_Forest::LvlChange);
}

void LvlChange_Sky_Forest::LvlChange() { engine::SceneManager::Current().LoadScene(bouncer::kFurForest); }

void ToggleLight::Start() {
    // Either may be missing from the scene: what is there is switched off.
    if (engine::GameObject* object = theLight.Get())
        if (auto* light = object->GetComponent<engine::Light2D>()) light->SetEnabled(false);
    // Emission is switched off separately from the light, so a scene with only one of the two
    // still starts dark.
    if (engine::ParticleSystem* particles = Lightparticles.Get()) particles->emissionEnabled = false;
}

void ToggleLight::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* object = theLight.Get();
    auto* light = object ? object->GetComponent<engine::Light2D>() : nullptr;
    // Without a light nothing below happens, so neither the particles nor the scene change can be
    // triggered.
    if (!light || !other.gameObject().CompareTag(bouncer::kFurFlyTag)) return;
    // Start left the light off, so the first entry turns it on and a second would turn it off
    // again.
    light->SetEnabled(!light->enabled());
    if (engine::ParticleSystem* particles = Lightparticles.Get()) particles->emissionEnabled = true;
    CallLater(this, kDelay, &ToggleLight::LvlChange2);
}

void ToggleLight::LvlChange2() { engine::SceneManager::Current().LoadScene(bouncer::kDusk); }

// Both references are replaced by what the clone map gives for them, so a copy need not keep
// pointing at the objects of its source.
void ToggleLight::OnCloned(const engine::CloneMap& map) {
    theLight = map.Map(theLight.Get());
    Lightparticles = map.Map(Lightparticles.Get());
}

}  // namespace game
