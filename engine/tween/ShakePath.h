#pragma once
#include "engine/math/Vec3.h"

namespace engine {

// The offsets of a position shake: a path through random waypoints, one per shake, each roughly
// opposite the previous one (turned by up to `randomness` degrees), shrinking to nothing when
// fading out, and always ending on zero offset. Waypoints are drawn from engine::Random as the
// path reaches them, so a shake needs no storage per waypoint and replays with the seed.
struct ShakePath {
    Vec3 strength;            // largest offset along each axis, world units
    float randomness = 90.0f;  // spread of each new direction around "opposite", degrees
    bool fadeOut = true;      // waypoints shrink linearly to zero over the shake
    int segments = 2;         // legs of the path; the last one returns to zero

    // Legs for a shake of `duration` seconds with `vibrato` shakes per second (at least 2).
    static int SegmentCount(float duration, int vibrato);

    // Back to zero offset at progress 0; the following waypoints are drawn anew.
    void Restart();
    // Offset at `progress` in [0, 1] (clamped). Progress only moves forward between restarts.
    Vec3 OffsetAt(float progress);

private:
    void NextWaypoint();

    int segment_ = -1;     // leg the path is on; -1 before the first
    float angleDegrees_ = 0.0f;  // direction of the latest waypoint in the x/y plane
    Vec3 legFrom_;
    Vec3 legTo_;
};

}  // namespace engine
