#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace engine {

// Placement of a scene object: local position, rotation and scale relative to the parent,
// and the parent/child hierarchy. Every scene object has exactly one.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);

    Vec3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) { localRotation_ = q; }
    Vec3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 GetPosition() const;
    void SetPosition(Vec3 p);
    Quat GetRotation() const;
    void SetRotation(Quat q);
    // Product of the scales down the hierarchy (ignores rotation shear).
    Vec3 GetLossyScale() const;

    // Euler-z helpers, in degrees.
    float GetLocalEulerZ() const { return localRotation_.EulerZ(); }
    void SetLocalEulerZ(float degrees) { localRotation_ = Quat::FromEulerZ(degrees); }
    float GetEulerZ() const { return GetRotation().EulerZ(); }
    void SetEulerZ(float degrees) { SetRotation(Quat::FromEulerZ(degrees)); }

    // Moves by `delta`, measured along this transform's own axes when `relativeTo` is given.
    void Translate(Vec3 delta) { SetPosition(GetPosition() + delta); }
    void Translate(Vec3 delta, const Transform& relativeTo) {
        SetPosition(GetPosition() + relativeTo.GetRotation().Rotate(delta));
    }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // Re-parents. With `worldPositionStays` the world placement is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_[static_cast<std::size_t>(index)]; }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    Transform* root();
    bool IsChildOf(const Transform& other) const;
    // The direct child named `path`; a "/" separated path walks down one level per name.
    Transform* Find(std::string_view path) const;

private:
    friend class Scene;
    friend class GameObject;
    void DetachFromParent();

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
