#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// How a scene object starts; every member has the default an empty definition gets.
struct GameObjectDef {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;                 // 0..31, used by physics layer masks
    bool active = true;            // active-self
    Transform* parent = nullptr;   // null = a root of the scene
    Vec3 localPosition;            // relative to the parent
    Vec3 localScale{1.0f, 1.0f, 1.0f};
};

// A node of the scene: a name, a tag, a layer, an active flag, a transform and components.
// Created and owned by a Scene; destroyed through Scene::Destroy (deferred to the frame end).
class GameObject : public Object {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string_view name) { name_ = std::string(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = std::string(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    // False while a builder or template is still assembling the object.
    bool born() const { return born_; }

    // Adds a component. On a live, active object its Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        if constexpr (std::is_copy_constructible_v<T>) {
            c.clone_ = [](const Component& src) -> Component* { return new T(static_cast<const T&>(src)); };
        }
        Attach(std::move(owned));
        return c;
    }
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) return const_cast<Transform*>(&transform_);
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    // On this object or its descendants, depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().template GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    GameObject(Scene& scene, const GameObjectDef& def);
    void Attach(std::unique_ptr<Component> component);
    // Recomputes active-in-hierarchy below this object and runs OnEnable/OnDisable.
    void RefreshActive();
    // Entering the scene: set the flags of the subtree first, then run Awake/OnEnable.
    void ComputeActive();
    void DispatchActive();

    Scene* scene_;
    std::string name_;
    std::string tag_;
    int layer_;
    bool activeSelf_;
    bool activeInHierarchy_ = false;
    bool born_ = false;
    bool destroying_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
