/*
 * Owns scene objects and carries them from creation to deletion. objects_ holds the ownership,
 * while the root, unborn and pending lists hold plain pointers that must be dropped before an
 * object is freed. New objects either enter at once or gather in unborn_ until the outermost build
 * closes, and cloning relies on that delay to fix references before any Awake. Destroy only marks
 * and queues; FlushDestroyed later runs the final hooks and frees.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/CloneMap.h"
#include "engine/detail/ComponentRunner.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

// Tears down explicitly so that OnDisable and OnDestroy run while the scene's lists still exist.
Scene::~Scene() { DestroyAll(); }

GameObject& Scene::Create(const GameObjectDef& def) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, def)));
    GameObject& go = *objects_.back();
    ++objectsCreated_;
    // The parent link comes before Bear, because the active state and the hooks both depend on it.
    if (def.parent) {
        go.transform_.parent_ = def.parent;
        def.parent->children_.push_back(&go.transform_);
    } else {
        roots_.push_back(&go);
    }
    if (buildDepth_ > 0) {
        unborn_.push_back(&go);
    } else {
        Bear(go);
    }
    return go;
}

void Scene::EndBuild() {
    // With an Instantiate inside a builder the depth goes 1, 2, 1, 0; only the last step lets the
    // objects in.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // First the whole batch becomes born and active, so that every hook can find every new
    // object; then each active object gets Awake and OnEnable, depth-first from its root.
    std::vector<GameObject*> batch;
    // Swapping empties unborn_ first, so a build opened by a hook below collects its own batch.
    batch.swap(unborn_);
    std::vector<GameObject*> topmost;
    for (GameObject* go : batch) go->born_ = true;
    // Only objects whose parent is outside the batch start a walk. If A and its child B are new
    // and C hangs under an older object, the walks start at A and C, and B is reached once,
    // through A.
    for (GameObject* go : batch) {
        const Transform* p = go->transform_.parent();
        if (p == nullptr || !p->gameObject().born_ ||
            std::find(batch.begin(), batch.end(), &p->gameObject()) == batch.end())
            topmost.push_back(go);
    }
    // All flags are settled before the first hook runs, so an Awake in one hierarchy can find
    // objects in another.
    for (GameObject* go : topmost) go->ComputeActive();
    for (GameObject* go : topmost) go->DispatchActive();
}

void Scene::Bear(GameObject& go) {
    go.born_ = true;
    go.ComputeActive();
    go.DispatchActive();
}

// Must run with a build open: Create then only queues each copy, leaving time to copy the
// transform and the components before any hook.
GameObject& Scene::CloneRecursive(const GameObject& original, Transform* parent, CloneMap& map) {
    GameObjectDef def;
    def.name = original.name_;
    def.tag = original.tag_;
    def.layer = original.layer_;
    def.active = original.activeSelf_;
    def.parent = parent;
    GameObject& copy = Create(def);
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localRotation_ = original.transform_.localRotation_;
    copy.transform_.localScale_ = original.transform_.localScale_;
    copy.transform_.MarkChanged();
    map.Add(&original, &copy);
    map.Add(&original.transform_, &copy.transform_);
    for (const auto& c : original.components_) {
        // clone_ is null for component types that can't be copied, so the clone goes without them.
        if (c->clone_ == nullptr || c->destroying_) continue;
        std::unique_ptr<Component> clone(c->clone_(*c));
        map.Add(c.get(), clone.get());
        // Bypasses Attach, which would run no hooks on an unborn object anyway.
        clone->gameObject_ = &copy;
        copy.components_.push_back(std::move(clone));
    }
    for (Transform* child : original.transform_.children()) CloneRecursive(child->gameObject(), &copy.transform_, map);
    return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
    BeginBuild();
    CloneMap map;
    // Cloned as a root first, so the world values written below are also its local ones; SetParent
    // then converts them for the new parent.
    GameObject& copy = CloneRecursive(original, nullptr, map);
    // Keep the original's world placement under the new parent.
    copy.transform_.localPosition_ = original.transform_.GetPosition();
    copy.transform_.localRotation_ = original.transform_.GetRotation();
    copy.transform_.localScale_ = original.transform_.GetLossyScale();
    copy.transform_.MarkChanged();
    if (parent) copy.transform_.SetParent(parent, true);
    // Runs once the map is complete, since a component may refer to one cloned after it, and
    // before EndBuild, so Awake already sees the clone's own references.
    for (GameObject* go : unborn_)
        for (const auto& c : go->components_) c->OnCloned(map);
    EndBuild();
    return copy;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroying_) return;
    // The active flag is left alone, so the object keeps running until the flush.
    object.destroying_ = true;
    pendingDestroy_.push_back(&object);
}

void Scene::Destroy(Component& component) {
    // The transform is a member of its object and can't be deleted separately.
    if (component.destroying_ || &component == &component.gameObject().transform()) return;
    component.destroying_ = true;
    pendingComponentDestroy_.push_back(&component);
}

void Scene::TearDown(GameObject& go) {
    // Children first, so each sees its parent still in place while it cleans up.
    while (!go.transform_.children().empty()) TearDown(go.transform_.children().back()->gameObject());
    auto& runner = ComponentRunner::Current();
    // Separate passes: every component is disabled before the first OnDestroy, and the runner
    // forgets them all before their memory goes.
    for (auto& c : go.components_) runner.Disable(*c);
    for (auto& c : go.components_)
        if (c->awoken_) c->OnDestroy();
    for (auto& c : go.components_) runner.Forget(*c);
    go.transform_.DetachFromParent();
    go.activeInHierarchy_ = false;
    // Objects torn down during an open build must not be left for EndBuild to visit.
    unborn_.erase(std::remove(unborn_.begin(), unborn_.end(), &go), unborn_.end());
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &go; });
    // This deletes the object, so go must not be used afterwards.
    if (it != objects_.end()) objects_.erase(it);
}

void Scene::FlushDestroyed() {
    // Components go first, while their objects surely exist to be asked. Both loops run until
    // their list is empty, so a component destroyed from an OnDestroy here goes in the same flush.
    while (!pendingComponentDestroy_.empty()) {
        Component* c = pendingComponentDestroy_.back();
        pendingComponentDestroy_.pop_back();
        GameObject& go = c->gameObject();
        if (go.destroying_) continue;  // goes with its object
        auto& runner = ComponentRunner::Current();
        runner.Disable(*c);
        if (c->awoken_) c->OnDestroy();
        runner.Forget(*c);
        auto& list = go.components_;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }), list.end());
    }
    while (!pendingDestroy_.empty()) {
        GameObject* go = pendingDestroy_.back();
        pendingDestroy_.pop_back();
        // A child may already have gone with a parent destroyed earlier in this flush.
        const bool stillHere = std::any_of(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == go; });
        // The pointer was only compared, not followed, until the search proved it is still owned.
        if (stillHere) TearDown(*go);
    }
}

void Scene::DestroyAll() {
    while (!roots_.empty()) TearDown(*roots_.back());
    objects_.clear();
    unborn_.clear();
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
}

// Only ownership and the scene pointer change hands: addresses stay valid and no hooks run. A
// non-root or a move to the same scene is ignored.
void Scene::MoveRootTo(GameObject& root, Scene& target) {
    if (root.transform_.parent() != nullptr || &target == this) return;
    RemoveRoot(&root);
    std::vector<GameObject*> moved;
    // The hierarchy is collected before anything moves.
    std::vector<Transform*> stack{&root.transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        moved.push_back(&t->gameObject());
        for (Transform* c : t->children()) stack.push_back(c);
    }
    for (GameObject* go : moved) {
        auto found = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == go; });
        if (found == objects_.end()) continue;
        target.objects_.push_back(std::move(*found));
        objects_.erase(found);
        go->scene_ = &target;
    }
    target.roots_.push_back(&root);
}

GameObject* Scene::Find(std::string_view name) const {
    std::vector<const Transform*> stack;
    // Pushed in reverse so the first root is popped first: with roots A and B, all of A's subtree
    // is searched before B.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(&(*it)->transform_);
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        GameObject& go = t->gameObject();
        // Skips the descendants too, as they can't be active.
        if (!go.activeInHierarchy()) continue;
        if (go.name() == name) return &go;
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

namespace {
// Depth-first, active objects only; no allocation, so callers may ask during play.
Camera* FindMainCamera(const GameObject& go) {
    if (!go.activeInHierarchy()) return nullptr;
    // A tagged object without an enabled camera doesn't end the search; its children are still
    // tried.
    if (go.CompareTag("MainCamera"))
        if (Camera* cam = go.GetComponent<Camera>(); cam && cam->enabled()) return cam;
    for (const Transform* child : go.transform().children())
        if (Camera* cam = FindMainCamera(child->gameObject())) return cam;
    return nullptr;
}
}  // namespace

Camera* Scene::mainCamera() const {
    for (const GameObject* root : roots_)
        if (Camera* cam = FindMainCamera(*root)) return cam;
    return nullptr;
}

void Scene::AddRoot(GameObject* object) { roots_.push_back(object); }

void Scene::RemoveRoot(GameObject* object) {
    // Keeps the order of the other roots, on which the searches depend.
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
}

}  // namespace engine
