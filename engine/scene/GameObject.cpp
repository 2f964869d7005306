/*
 * Keeps an object's effective active state and turns its changes into component hooks. An object
 * is active when its own flag is set, it is not being destroyed and its parent is active. Objects
 * entering the scene get ComputeActive, then DispatchActive; later changes go through
 * RefreshActive, which updates the flag and runs hooks in one walk.
 */
#include "engine/scene/GameObject.h"

#include "engine/detail/ComponentRunner.h"
#include "engine/scene/Scene.h"

namespace engine {

// Neither links to def.parent nor runs hooks: Scene::Create does both afterwards.
GameObject::GameObject(Scene& scene, const GameObjectDef& def)
    : scene_(&scene), name_(def.name), tag_(def.tag), layer_(def.layer), activeSelf_(def.active) {
    transform_.gameObject_ = this;
    transform_.localPosition_ = def.localPosition;
    transform_.localScale_ = def.localScale;
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    // On an unborn or inactive object the component just waits for the walk that activates it.
    if (born_ && activeInHierarchy_) {
        auto& runner = ComponentRunner::Current();
        runner.Awaken(c);
        // Awake may have disabled or destroyed the component or deactivated the object, so all
        // three are checked again.
        if (c.enabled_ && activeInHierarchy_ && !c.destroying_) runner.Enable(c);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (born_) RefreshActive();
}

void GameObject::RefreshActive() {
    if (!born_) return;
    const Transform* parent = transform_.parent();
    const bool now = activeSelf_ && !destroying_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    // Descendants depend on this value alone, so an unchanged result ends the walk: activating a
    // child under an inactive parent only stores its own flag.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    auto& runner = ComponentRunner::Current();
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (activeInHierarchy_ != now) return;  // a hook flipped us back; that call finished the job
        if (now) {
            runner.Awaken(c);
            if (c.enabled_ && activeInHierarchy_) runner.Enable(c);
        } else {
            runner.Disable(c);
            runner.Forget(c);  // a deactivated object's routines stop; Enable lists it again
        }
    }
    for (std::size_t i = 0; i < transform_.children().size(); ++i) transform_.children()[i]->gameObject().RefreshActive();
}

// Parent before children, since each child reads its parent's fresh flag.
void GameObject::ComputeActive() {
    const Transform* parent = transform_.parent();
    activeInHierarchy_ = activeSelf_ && !destroying_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    for (Transform* child : transform_.children()) child->gameObject().ComputeActive();
}

void GameObject::DispatchActive() {
    // An inactive object has no active descendants, so the whole subtree is skipped and its Awake
    // waits for activation.
    if (!activeInHierarchy_) return;
    auto& runner = ComponentRunner::Current();
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component& c = *components_[i];
        runner.Awaken(c);
        if (c.enabled_ && activeInHierarchy_) runner.Enable(c);
    }
    for (std::size_t i = 0; i < transform_.children().size(); ++i) transform_.children()[i]->gameObject().DispatchActive();
}

}  // namespace engine
