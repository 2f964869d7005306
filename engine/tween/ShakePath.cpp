/*
 * Turns a shake's progress into an offset by interpolating along straight legs between random
 * waypoints. OffsetAt draws waypoints until it reaches the current leg, and Restart must come
 * before a replay because the leg number only grows.
 */
#include "engine/math/Transcendental.h"
#include "engine/tween/ShakePath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/random/Random.h"

namespace engine {

int ShakePath::SegmentCount(float duration, int vibrato) {
    // 0.5 seconds at 10 shakes per second give 5 legs; 0.1 seconds would give 1, which is raised
    // to 2 so that there is a way out and back.
    return std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
}

void ShakePath::Restart() {
    segment_ = -1;
    legFrom_ = {};
    legTo_ = {};
}

Vec3 ShakePath::OffsetAt(float progress) {
    const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
    // Progress 1 would land one past the last leg; the cap keeps it at that leg's end, the zero
    // offset.
    const int leg = std::min(static_cast<int>(along), segments - 1);
    while (segment_ < leg) NextWaypoint();
    const float t = std::clamp(along - static_cast<float>(segment_), 0.0f, 1.0f);
    return Vec3::Lerp(legFrom_, legTo_, t);
}

void ShakePath::NextWaypoint() {
    ++segment_;
    legFrom_ = legTo_;
    if (segment_ >= segments - 1) {
        legTo_ = {};
        return;
    }
    angleDegrees_ = segment_ == 0 ? Random::Range(0.0f, 360.0f)
                                  : angleDegrees_ + 180.0f + Random::Range(-randomness, randomness);
    angleDegrees_ = std::fmod(angleDegrees_, 360.0f);
    const float radians = angleDegrees_ * Quat::kDegToRad;
    // With 5 segments the waypoints are scaled by 1, 0.75, 0.5 and 0.25 before the last leg
    // returns to zero.
    const float scale = fadeOut ? 1.0f - static_cast<float>(segment_) / static_cast<float>(segments - 1) : 1.0f;
    const Vec3 direction{Cos(radians), Sin(radians), Random::Range(-1.0f, 1.0f)};
    legTo_ = Vec3::Scale(direction, strength) * scale;
}

}  // namespace engine
