#pragma once

namespace platform {

// Game time in whole target frames: the front end measures how long each frame really took
// and runs the next one for a whole number of periods (at least one), so that a run is the
// usual frame over and over with a rare longer one, which a replay file records in a few lines.
// What the rounding leaves over is carried to the next frame (at most a period either way), so
// game time keeps up with real time on a machine that is a little slow; a stall gives one long
// frame, which the engine clamps like any other.
class WholeFrames {
public:
    // Periods one frame may last; more is a stall (the engine clamps to 1/3 s anyway).
    static constexpr int kMaxPeriods = 16;

    // The game seconds for a frame that really lasted `measured` seconds at `fps` frames per
    // second: n x (1 / fps) with n a whole number from 1 to kMaxPeriods.
    float Next(float measured, int fps);
    // Forgets what was carried (after a pause).
    void Restart() { owed_ = 0.0; }

private:
    double owed_ = 0.0;  // real seconds not yet given to the game (negative: given ahead)
};

}  // namespace platform
