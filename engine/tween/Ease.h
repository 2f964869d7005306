#pragma once
#include <cstdint>

namespace engine {

// How a tween's progress (0..1 of its duration) maps to its value's progress.
enum class Ease : std::uint8_t { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutBack };

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the back eases swing past their ends; 1.70158 overshoots by about 10%.
inline constexpr float kDefaultOvershoot = 1.70158f;

namespace ease {

// Back ease-in f(t) = t^2 ((s + 1) t - s), written as t^2 (s (t - 1) + t) so f(1) is exactly 1.
constexpr float InBack(float t, float s) { return t * t * (s * (t - 1.0f) + t); }

// Back ease-out f(t) = (t - 1)^2 ((s + 1)(t - 1) + s) + 1, written with (s + 1)(t - 1) + s = s t + t - 1
// so f(0) is exactly 0.
constexpr float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return u * u * (s * t + u) + 1.0f;
}

// Back in-out: the in half then the out half, each over half the time. The overshoot is scaled
// by 1.525 as in the usual Penner form, so each half swings about as far as InBack/OutBack do.
constexpr float InOutBack(float t, float s) {
    const float s2 = s * 1.525f;
    return t < 0.5f ? 0.5f * InBack(2.0f * t, s2) : 0.5f * OutBack(2.0f * t - 1.0f, s2) + 0.5f;
}

}  // namespace ease

// The eased progress for t in [0, 1]: 0 at t = 0 and exactly 1 at t = 1 for every ease.
// `overshoot` only affects the back eases.
constexpr float EaseValue(Ease e, float t, float overshoot = kDefaultOvershoot) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: {
            const float u = 1.0f - t;
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        }
        case Ease::InBack: return ease::InBack(t, overshoot);
        case Ease::OutBack: return ease::OutBack(t, overshoot);
        case Ease::InOutBack: return ease::InOutBack(t, overshoot);
    }
    return t;
}

}  // namespace engine
