#pragma once
#include <cstdint>

#include "engine/Engine.h"
#include "engine/math/Vec2.h"
#include "engine/platform/RecordingLinkOpener.h"

namespace platform {

// Drives the engine without a window: frames of a chosen length, injected touches, a set
// screen size, and a link opener that records the links instead of opening them. Tests and
// the headless runner play the game through it.
class HeadlessDriver {
public:
    explicit HeadlessDriver(std::uint64_t seed = 1, int screenWidth = 1080, int screenHeight = 1920);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Runs one frame of `delta` seconds.
    void Frame(float delta = kDefaultDelta);
    // Runs `count` frames of `delta` seconds each.
    void Frames(int count, float delta = kDefaultDelta);
    // Runs frames until `seconds` of frame time have passed (rounded up to whole frames).
    void Seconds(float seconds, float delta = kDefaultDelta);

    // Touches for the next frame; pixel positions, origin bottom-left, y up.
    void TouchDown(int fingerId, engine::Vec2 position);
    void TouchMove(int fingerId, engine::Vec2 position);
    void TouchUp(int fingerId);
    // A finger that goes down before the next frame and up before the one after.
    void Tap(engine::Vec2 position, int fingerId = 0);
    void SetScreenSize(int width, int height);

    engine::Engine& engine() { return engine_; }
    // The links the game asked to open (installed as the application's link opener).
    engine::RecordingLinkOpener& links() { return links_; }

    static constexpr float kDefaultDelta = 1.0f / 40.0f;

private:
    engine::Engine engine_;
    engine::RecordingLinkOpener links_;
    int pendingTapRelease_ = -1;
};

}  // namespace platform
