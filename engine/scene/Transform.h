#pragma once
#include <cstdint>
#include <cstring>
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
    void SetLocalPosition(Vec3 p) { Assign(localPosition_, p); }
    Quat GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) { Assign(localRotation_, q); }
    Vec3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { Assign(localScale_, s); }

    // World placement, cached: computed again only after this transform or an ancestor changed.
    Vec3 GetPosition() const { return World().position; }
    void SetPosition(Vec3 p);
    // One world coordinate, the others kept. A root's world position is its local one, so a
    // root writes it directly, without computing its world placement first.
    void SetPositionX(float x);
    void SetPositionY(float y);
    Quat GetRotation() const { return World().rotation; }
    void SetRotation(Quat q);
    // Product of the scales down the hierarchy (ignores rotation shear).
    Vec3 GetLossyScale() const { return World().lossyScale; }
    // A number that changes whenever the world placement may have changed since it was last
    // read (the same number: nothing in this transform or its ancestors changed since).
    std::uint32_t worldVersion() const { return World().version; }

    // Euler-z helpers, in degrees.
    float GetLocalEulerZ() const { return localRotation_.EulerZ(); }
    void SetLocalEulerZ(float degrees) { SetLocalRotation(Quat::FromEulerZ(degrees)); }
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

    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 lossyScale{1.0f, 1.0f, 1.0f};
        std::uint32_t version = 0;
    };
    const WorldPose& World() const { return worldDirty_ ? Recompute() : world_; }
    const WorldPose& Recompute() const;
    // Marks this transform and its descendants for recomputation. A dirty transform's
    // descendants are always dirty too (a recomputation cleans the ancestors first), so the
    // walk stops at the first one already dirty.
    void MarkChanged();
    // Stores a new local value; an identical one (bit for bit) leaves the cache alone.
    template <class T>
    void Assign(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        MarkChanged();
    }

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable WorldPose world_;
    mutable bool worldDirty_ = true;
};

}  // namespace engine
