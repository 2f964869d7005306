/*
 * Turns local placement into world placement and back, and relinks the hierarchy. The local values
 * are the source: a world setter converts its argument through the parent and stores it with
 * Assign, which marks this transform and its descendants dirty, and the next world read runs
 * Recompute. The scene's root list takes the place of a child list for objects without a parent,
 * so re-parenting updates one or the other.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// A copy keeps the local placement; the hierarchy is rebuilt by whoever copies.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// Applies scale, then rotation, then translation at each level up to the root. Without rotation,
// scale 2 and position 10 turn local x = 1 into 12; an unscaled parent at 5 makes it 17.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = localRotation_.Rotate(Vec3::Scale(localScale_, local)) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost ancestor first: translation, rotation, then scale.
// An axis scaled to 0 cannot be inverted and yields 0 instead of infinity or NaN.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = localRotation_.Inverse().Rotate(p - localPosition_);
    // A division by exactly 1 changes no bits: the common unscaled transform skips all three.
    if (localScale_.x == 1.0f && localScale_.y == 1.0f && localScale_.z == 1.0f) return p;
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

const Transform::WorldPose& Transform::Recompute() const {
    if (parent_) {
        // World() cleans the parent before this transform turns clean, which keeps the rule that
        // MarkChanged's early stop depends on.
        const WorldPose& up = parent_->World();
        // The position goes through the parents' local placements one by one (not through
        // their cached world pose), so that it comes out exactly as it always has.
        world_.position = parent_->TransformPoint(localPosition_);
        world_.rotation = up.rotation * localRotation_;
        world_.lossyScale = Vec3::Scale(up.lossyScale, localScale_);
    } else {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.lossyScale = localScale_;
    }
    ++world_.version;
    worldDirty_ = false;
    return world_;
}

void Transform::MarkChanged() {
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkChanged();
}

void Transform::SetPosition(Vec3 p) { Assign(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetPositionX(float x) {
    Vec3 p = parent_ ? GetPosition() : localPosition_;
    p.x = x;
    SetPosition(p);
}

void Transform::SetPositionY(float y) {
    Vec3 p = parent_ ? GetPosition() : localPosition_;
    p.y = y;
    SetPosition(p);
}

void Transform::SetRotation(Quat q) { Assign(localRotation_, parent_ ? parent_->GetRotation().Inverse() * q : q); }

// Leaves the object in neither a child list nor the root list, so a caller that keeps it must link
// it again.
void Transform::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    } else {
        gameObject().scene().RemoveRoot(&gameObject());
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // The world values have to be read before the links change, as they are computed through the
    // old parent.
    const Vec3 worldPos = GetPosition();
    const Quat worldRot = GetRotation();
    const Vec3 worldScale = GetLossyScale();
    DetachFromParent();
    parent_ = parent;
    MarkChanged();
    if (parent) {
        parent->children_.push_back(this);
    } else {
        gameObject().scene().AddRoot(&gameObject());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 ps = parent ? parent->GetLossyScale() : Vec3::One();
        // World scale 6 under a parent scaled 2 becomes local 3; where the parent's scale is 0,
        // the world value itself is stored.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        Assign(localScale_, Vec3{safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
    gameObject().RefreshActive();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const auto& roots = gameObject().scene().roots();
        auto it = std::find(roots.begin(), roots.end(), &gameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so the index is the final place: moving A of A, B, C to 1 gives
    // B, A, C, and 9 puts it last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself; SetParent uses this walk to refuse a parent that would
// close a loop.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// An empty path returns this transform. Among children sharing a name the first in sibling order
// is taken, and the others are not tried if a later name fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject().name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

}  // namespace engine
