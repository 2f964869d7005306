/*
 * Connects a component to the object that holds it, to the routine scheduler and to the component
 * runner. Placement and active state are read through gameObject_, which stays null until an
 * object attaches the component. Routines are filed under the component's id, so they can be
 * stopped together.
 */
#include "engine/scene/Component.h"

#include "engine/detail/ComponentRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// A copy starts detached and unborn: the scene attaches and awakens it.
Component::Component(const Component& other)
    : Object(other), clone_(other.clone_), enabled_(other.enabled_), missingHooks_(other.missingHooks_) {}

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

Scene& Component::scene() const { return gameObject_->scene(); }

// The null test lets a detached component answer false.
bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    return RoutineScheduler::Current()->Start(std::move(routine), GetId());
}

void Component::StopCoroutine(RoutineHandle routine) { RoutineScheduler::Current()->Stop(routine); }

void Component::StopAllCoroutines() { RoutineScheduler::Current()->StopAll(GetId()); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so on an unborn or inactive object it takes effect when that
    // object becomes active.
    if (gameObject_ == nullptr || !gameObject_->born() || !gameObject_->activeInHierarchy()) return;
    auto& runner = ComponentRunner::Current();
    if (enabled) {
        // An Awake hook may enable a sibling the walk has not reached yet, so Awake must come
        // first here too.
        runner.Awaken(*this);
        runner.Enable(*this);
    } else {
        runner.Disable(*this);
    }
}

}  // namespace engine
