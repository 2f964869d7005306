#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/events/SubscriptionList.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class CloneMap;
class Scene;

// Base of every behaviour attached to a scene object. Override the hooks you need; the
// engine visits a component per frame only for the per-frame hooks it overrides (a hook left
// at its default removes the component from that hook's list the first time it is called).
//
// Lifecycle, per component:
//   Awake        once, when the object first enters the scene active (end of the builder or
//                template that made it, or at once when added to a live object)
//   OnEnable     every time it becomes active and enabled (right after Awake the first time)
//   Start        once, before its first frame update or physics step
//   FixedUpdate  every physics step;  Update, LateUpdate every frame
//   OnDisable    every time it stops being active and enabled, also before destruction
//   OnDestroy    once, when destroyed (only if Awake ran)
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    // Destroy was called on it (or its object): it goes at the end of the frame.
    bool destroying() const { return destroying_; }

    template <class T>
    T* GetComponent() const;

    // Starts a frame routine owned by this component: it runs at once up to its first wait
    // and stops when the component's object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle routine);
    void StopAllCoroutines();

    // Subscribes Method, a method of this component, to `event` until the component is next
    // disabled or destroyed: the subscription ends just before OnDisable runs, so OnEnable
    // needs no matching Unsubscribe in OnDisable.
    //   void OnEnable() override { SubscribeWhileEnabled<&Scorer::OnPoint>(GameManager::OnSetPoint); }
    template <auto Method, class... Args>
    void SubscribeWhileEnabled(Event<Args...>& event) {
        whileEnabled_.Subscribe<Method>(event, Self<Method>());
    }
    // Ends such a subscription before the component is disabled (a handler that runs once).
    template <auto Method, class... Args>
    void Unsubscribe(Event<Args...>& event) {
        whileEnabled_.Unsubscribe<Method>(event, Self<Method>());
    }

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() { missingHooks_ |= kHookUpdate; }
    virtual void LateUpdate() { missingHooks_ |= kHookLateUpdate; }
    virtual void FixedUpdate() { missingHooks_ |= kHookFixedUpdate; }
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}
    // After a clone: point references into the original's hierarchy at the clone's objects.
    virtual void OnCloned(const CloneMap& /*map*/) {}

    static constexpr std::uint8_t kHookUpdate = 1;
    static constexpr std::uint8_t kHookLateUpdate = 2;
    static constexpr std::uint8_t kHookFixedUpdate = 4;

private:
    template <class M>
    struct MethodClass;
    template <class C, class... A>
    struct MethodClass<void (C::*)(A...)> {
        using Type = C;
    };
    template <auto Method>
    auto* Self() {
        using C = typename MethodClass<decltype(Method)>::Type;
        static_assert(std::is_base_of_v<Component, C>, "the method must belong to a component");
        return static_cast<C*>(this);
    }

    friend class GameObject;
    friend class Scene;
    friend class ComponentRunner;
    using CloneFn = Component* (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    CloneFn clone_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;          // OnEnable ran and OnDisable has not
    bool destroying_ = false;
    std::uint8_t missingHooks_ = 0;  // per-frame hooks found to be defaults
    std::uint8_t listedHooks_ = 0;   // per-frame lists the runner holds it in
    SubscriptionList whileEnabled_;  // ended by the runner just before OnDisable
};

}  // namespace engine
