/*
 * Plays the engine frame by frame, with touches queued between frames for the next one to read. A
 * tap spans two frames: its press is queued at once, its release only after the next Frame has
 * run.
 */
#include "platform/headless/HeadlessDriver.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace platform {

HeadlessDriver::HeadlessDriver(std::uint64_t seed, int screenWidth, int screenHeight) : engine_(seed) {
    engine::Screen::SetSize(screenWidth, screenHeight);
    engine::Application::SetLinkOpener(&links_);
}

HeadlessDriver::~HeadlessDriver() {
    // Clears the opener only if it is still this driver's, so one installed later stays in place
    // and the application keeps no pointer to a destroyed member.
    if (engine::Application::linkOpener() == &links_) engine::Application::SetLinkOpener(nullptr);
}

void HeadlessDriver::Frame(float delta) {
    engine_.Frame(delta);
    // Queued after the engine's frame, so the game sees press and release in separate frames.
    if (pendingTapRelease_ >= 0) {
        engine::Input::QueueTouchUp(pendingTapRelease_);
        pendingTapRelease_ = -1;
    }
}

void HeadlessDriver::Frames(int count, float delta) {
    for (int i = 0; i < count; ++i) Frame(delta);
}

void HeadlessDriver::Seconds(float seconds, float delta) {
    // The small subtraction stops a quotient such as 20.00001 from costing an extra frame.
    Frames(static_cast<int>(std::ceil(seconds / delta - 1e-4f)), delta);
}

void HeadlessDriver::TouchDown(int fingerId, engine::Vec2 position) { engine::Input::QueueTouchDown(fingerId, position); }

void HeadlessDriver::TouchMove(int fingerId, engine::Vec2 position) { engine::Input::QueueTouchMove(fingerId, position); }

void HeadlessDriver::TouchUp(int fingerId) { engine::Input::QueueTouchUp(fingerId); }

void HeadlessDriver::Tap(engine::Vec2 position, int fingerId) {
    TouchDown(fingerId, position);
    pendingTapRelease_ = fingerId;
}

void HeadlessDriver::SetScreenSize(int width, int height) { engine::Screen::SetSize(width, height); }

}  // namespace platform
