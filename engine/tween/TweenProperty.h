#pragma once
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

// What a tween drives: 1 to 4 floats of some target object, read once when the tween starts and
// written on every advance. Plain function pointers (captureless lambdas convert) so a property
// is a constant that typed shortcuts can define once and share.
struct TweenProperty {
    void (*read)(void* target, float* out) = nullptr;       // current value into out[0, components)
    void (*write)(void* target, const float* in) = nullptr;  // in[0, components) into the target
    int components = 1;                                      // 1..4
};

// How a value type maps to the floats a tween interpolates component-wise.
template <class V>
struct TweenValue;

template <>
struct TweenValue<float> {
    static constexpr int kComponents = 1;
    static void ToFloats(float v, float* out) { out[0] = v; }
    static float FromFloats(const float* in) { return in[0]; }
};
template <>
struct TweenValue<Vec2> {
    static constexpr int kComponents = 2;
    static void ToFloats(Vec2 v, float* out) { out[0] = v.x; out[1] = v.y; }
    static Vec2 FromFloats(const float* in) { return {in[0], in[1]}; }
};
template <>
struct TweenValue<Vec3> {
    static constexpr int kComponents = 3;
    static void ToFloats(Vec3 v, float* out) { out[0] = v.x; out[1] = v.y; out[2] = v.z; }
    static Vec3 FromFloats(const float* in) { return {in[0], in[1], in[2]}; }
};
template <>
struct TweenValue<Color> {
    static constexpr int kComponents = 4;
    static void ToFloats(Color v, float* out) { out[0] = v.r; out[1] = v.g; out[2] = v.b; out[3] = v.a; }
    static Color FromFloats(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};
// Component-wise, not a slerp: fine for the small steps the game takes. Rotations about z are
// better tweened as an Euler angle (a float) so that full turns are kept.
template <>
struct TweenValue<Quat> {
    static constexpr int kComponents = 4;
    static void ToFloats(Quat v, float* out) { out[0] = v.x; out[1] = v.y; out[2] = v.z; out[3] = v.w; }
    static Quat FromFloats(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

// A type with a TweenValue mapping.
template <class V>
concept Tweenable = requires { TweenValue<V>::kComponents; };

namespace tween_detail {

template <class>
struct MemberOf;
template <class C, class V>
struct MemberOf<V C::*> {
    using Class = C;
    using Value = V;
};

template <class>
struct GetterOf;
template <class C, class V>
struct GetterOf<V (C::*)() const> {
    using Class = C;
    using Value = std::remove_cvref_t<V>;
};
template <class C, class V>
struct GetterOf<V (C::*)() const noexcept> : GetterOf<V (C::*)() const> {};

template <class>
struct SetterOf;
template <class C, class A>
struct SetterOf<void (C::*)(A)> {
    using Class = C;
    using Value = std::remove_cvref_t<A>;
};
template <class C, class A>
struct SetterOf<void (C::*)(A) noexcept> : SetterOf<void (C::*)(A)> {};

}  // namespace tween_detail

// A property over a float variable; the target is the float itself.
inline constexpr TweenProperty kFloatVariable{
    [](void* target, float* out) { out[0] = *static_cast<float*>(target); },
    [](void* target, const float* in) { *static_cast<float*>(target) = in[0]; },
    1,
};

// A property over a data member, e.g. MemberProperty<&Sprite::color>(); the target is the object.
template <auto Member>
constexpr TweenProperty MemberProperty() {
    using Traits = tween_detail::MemberOf<decltype(Member)>;
    using C = typename Traits::Class;
    using V = typename Traits::Value;
    return {
        [](void* target, float* out) { TweenValue<V>::ToFloats(static_cast<C*>(target)->*Member, out); },
        [](void* target, const float* in) { static_cast<C*>(target)->*Member = TweenValue<V>::FromFloats(in); },
        TweenValue<V>::kComponents,
    };
}

// A property over a getter/setter pair, e.g. AccessorProperty<&Transform::GetPosition,
// &Transform::SetPosition>(); the target is the object.
template <auto Getter, auto Setter>
constexpr TweenProperty AccessorProperty() {
    using G = tween_detail::GetterOf<decltype(Getter)>;
    using S = tween_detail::SetterOf<decltype(Setter)>;
    static_assert(std::is_same_v<typename G::Value, typename S::Value>, "getter and setter disagree on the type");
    static_assert(std::is_same_v<typename G::Class, typename S::Class>, "getter and setter of different classes");
    using C = typename G::Class;
    using V = typename G::Value;
    return {
        [](void* target, float* out) { TweenValue<V>::ToFloats((static_cast<C*>(target)->*Getter)(), out); },
        [](void* target, const float* in) { (static_cast<C*>(target)->*Setter)(TweenValue<V>::FromFloats(in)); },
        TweenValue<V>::kComponents,
    };
}

}  // namespace engine
