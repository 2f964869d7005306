/*
 * Builds a Replay from a live run: as the engine's input observer it writes input as script lines,
 * and around each frame it notes screen sizes and frame lengths that changed. Touches, axes and
 * buttons are taken only while open_ is set, from the end of one frame to BeforeFrame of the next.
 * BeforeFrame therefore has to come ahead of the play session's, or an axis the bot sets would be
 * recorded as the player's.
 */
#include "app/session/ReplayRecorder.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "app/session/PlaySession.h"
#include "engine/time/Time.h"

namespace session {
namespace {

// A name the script format can carry: one line, no comment sign, not blank.
bool Writable(std::string_view name) {
    return !name.empty() && name.find_first_of("#\n\r") == std::string_view::npos &&
           name.find_first_not_of(" \t") != std::string_view::npos;
}

// Compares bits, not values: 0.0 and -0.0 differ, and a NaN matches itself.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

ReplayRecorder::ReplayRecorder(Replay start, PlaySession* touches) : replay_(std::move(start)), touches_(touches) {
    replay_.lengths.reserve(256);
    replay_.screens.reserve(16);
    replay_.adEnds.reserve(64);
    input_.reserve(64 * 1024);
    engine::Input::SetObserver(this);
}

// Input would otherwise keep a pointer to a destroyed recorder.
ReplayRecorder::~ReplayRecorder() { engine::Input::SetObserver(nullptr); }

void ReplayRecorder::BeforeFrame(long frame) {
    frame_ = frame;
    open_ = false;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // The first frame's size goes into the header, and later ones are listed only as changes.
    if (frame == 0) {
        replay_.screenWidth = width;
        replay_.screenHeight = height;
        return;
    }
    // Compared with the last size recorded, so a change is listed once: a turn to 1920x1080 at
    // frame 50 adds an entry, and frame 51 at the same size adds none.
    const bool changed = replay_.screens.empty()
                             ? width != replay_.screenWidth || height != replay_.screenHeight
                             : width != replay_.screens.back().width || height != replay_.screens.back().height;
    if (changed) replay_.screens.push_back({frame, width, height});
}

void ReplayRecorder::AfterFrame(long frame) {
    // The engine's own (clamped) length: played again it gives the same frame.
    const float seconds = engine::Time::unscaledDeltaTime();
    // Frame 0 sets the usual length, so it has to be recorded first. Lengths of 0.025, 0.025 and
    // 0.05 list frame 2 alone.
    if (frame == 0)
        replay_.dt = seconds;
    else if (!SameBits(seconds, replay_.dt))
        replay_.lengths.push_back({frame, seconds});
    frames_ = frame + 1;
    // Input that comes after frame 7 is written under 8, the frame it will act on.
    frame_ = frame + 1;
    open_ = true;
}

// Written whether or not open_ is set, as is "resume".
void ReplayRecorder::Paused() { Line("pause", -1, nullptr, {}, nullptr); }

void ReplayRecorder::Resumed() { Line("resume", -1, nullptr, {}, nullptr); }

// During a frame this is the frame running, the same number ReplayAdService compares with.
void ReplayRecorder::AdEnded(engine::ShowResult result) { replay_.adEnds.push_back({frame_, result}); }

void ReplayRecorder::SetHeld(int finger, bool held) {
    // Other finger ids are ignored, which keeps the index within held_.
    if (finger >= 0 && finger < kFingers) held_[static_cast<std::size_t>(finger)] = held;
}

void ReplayRecorder::TouchDown(int fingerId, engine::Vec2 position) {
    if (!open_) return;
    // A finger that goes down again while down: the script says so as up, then down.
    if (Held(fingerId)) Line("up", fingerId, nullptr, {}, nullptr);
    Line("down", fingerId, &position, {}, nullptr);
    SetHeld(fingerId, true);
    if (touches_) touches_->PlayerTouched();
}

// The engine ignores moves and ups of a finger that is not down; so does the recording.
void ReplayRecorder::TouchMove(int fingerId, engine::Vec2 position) {
    if (open_ && Held(fingerId)) Line("move", fingerId, &position, {}, nullptr);
}

void ReplayRecorder::TouchUp(int fingerId) {
    if (!open_ || !Held(fingerId)) return;
    Line("up", fingerId, nullptr, {}, nullptr);
    SetHeld(fingerId, false);
}

void ReplayRecorder::AxisSet(std::string_view name, float value) {
    if (open_ && Writable(name)) Line("axis", -1, nullptr, name, &value);
}

void ReplayRecorder::ButtonDown(std::string_view name) {
    if (open_ && Writable(name)) Line("hold", -1, nullptr, name, nullptr);
}

void ReplayRecorder::ButtonUp(std::string_view name) {
    if (open_ && Writable(name)) Line("release", -1, nullptr, name, nullptr);
}

// A finger of -1, a null pointer or an empty name leaves its part out. At frame 12, finger 0 going
// down at (540, 960) gives "12 down 0 540 960", and an axis gives "12 axis Horizontal 1".
void ReplayRecorder::Line(std::string_view command, int finger, const engine::Vec2* position, std::string_view name,
                          const float* value) {
    char buffer[96];
    int n = std::snprintf(buffer, sizeof buffer, "%ld %.*s", frame_, static_cast<int>(command.size()), command.data());
    input_.append(buffer, static_cast<std::size_t>(n));
    if (finger >= 0) {
        n = std::snprintf(buffer, sizeof buffer, " %d", finger);
        input_.append(buffer, static_cast<std::size_t>(n));
    }
    if (position) {
        n = std::snprintf(buffer, sizeof buffer, " %.9g %.9g", static_cast<double>(position->x),
                          static_cast<double>(position->y));
        input_.append(buffer, static_cast<std::size_t>(n));
    }
    if (!name.empty()) {
        input_ += ' ';
        // Appended directly, since a name may be longer than the buffer.
        input_.append(name.data(), name.size());
    }
    if (value) {
        n = std::snprintf(buffer, sizeof buffer, " %.9g", static_cast<double>(*value));
        input_.append(buffer, static_cast<std::size_t>(n));
    }
    input_ += '\n';
}

std::string ReplayRecorder::Text(bool quit) const {
    // Works on a copy, so the recording can go on and be written out again later.
    Replay replay = replay_;
    replay.frames = frames_;
    replay.input = input_;
    // After 100 frames (0 to 99) this adds "100 quit" and sets frames to 101, so that playback
    // gets as far as frame 100, where the command is due.
    if (quit) {
        // The quit stops the replay before that frame runs, with the quit notification.
        replay.frames = frames_ + 1;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%ld quit\n", frames_);
        replay.input += buffer;
    }
    return FormatReplay(replay);
}

}  // namespace session
