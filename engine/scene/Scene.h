#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Camera;

// Owns the scene objects of one loaded scene, in creation order, and their hierarchy.
//
// Objects made while a build is open (scene builders, templates, clones) are assembled
// first and enter the scene together when the outermost build closes: then each active one
// gets Awake and OnEnable, depth-first from its root. Objects made with no build open enter
// at once.
//
// Destruction is deferred: Destroy marks the object, and it is torn down at the end of the
// frame (OnDisable, OnDestroy, delete); until then it still answers normally.
class Scene {
public:
    explicit Scene(std::string name, int buildIndex = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    GameObject& Create(const GameObjectDef& def = {});
    // Clones `original` with its components and children under `parent` (world placement
    // kept); the clone enters the scene before this returns.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Open/close an assembly; see the class comment. Nested builds close with the outermost.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // First active object carrying a T, in hierarchy order (roots in creation order).
    template <class T>
    T* FindObjectOfType() const {
        for (GameObject* root : roots_)
            if (T* t = root->GetComponentInChildren<T>(false)) return t;
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        for (GameObject* root : roots_) root->GetComponentsInChildren<T>(out, false);
    }
    // First active object with that name, in hierarchy order.
    GameObject* Find(std::string_view name) const;
    // The enabled camera on the first active object tagged "MainCamera", or null (a search).
    Camera* mainCamera() const;

    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    // Scene objects created since the scene was made (clones and template copies included).
    std::uint64_t objectsCreated() const { return objectsCreated_; }

    // Engine side.
    void FlushDestroyed();
    void DestroyAll();
    // Moves a root object (and its hierarchy) into `target`, keeping it alive.
    void MoveRootTo(GameObject& root, Scene& target);

private:
    friend class GameObject;
    friend class Transform;
    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);
    void Bear(GameObject& object);
    void TearDown(GameObject& object);
    GameObject& CloneRecursive(const GameObject& original, Transform* parent, class CloneMap& map);

    std::string name_;
    int buildIndex_;
    int buildDepth_ = 0;
    std::uint64_t objectsCreated_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> unborn_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
};

}  // namespace engine
