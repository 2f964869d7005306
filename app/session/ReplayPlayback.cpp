/*
 * Recreates the recorded surroundings of a run: Start once, then BeforeFrame and FrameSeconds with
 * ascending frames, as each walks its list by an index that does not go back.
 */
#include "app/session/ReplayPlayback.h"

#include "engine/ads/VideoAds.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"

namespace session {

// `replay` is held by reference and must outlive this object.
ReplayPlayback::ReplayPlayback(const Replay& replay, const PlaySession& play)
    : replay_(replay), ads_(replay.adsReady, replay.adEnds, play) {}

ReplayPlayback::~ReplayPlayback() {
    // Another service installed since then stays in place.
    if (&engine::VideoAds::Current() == &ads_) engine::VideoAds::SetCurrent(nullptr);
}

void ReplayPlayback::Start(engine::Preferences& store) {
    engine::Screen::SetSize(replay_.screenWidth, replay_.screenHeight);
    engine::CanvasScaler::FollowScreen();
    FillStore(replay_.prefs, store);  // the reader checked the document
    engine::VideoAds::SetCurrent(&ads_);
}

void ReplayPlayback::BeforeFrame(long frame) {
    // Catches up on every change due, so the latest size wins.
    for (; nextScreen_ < replay_.screens.size() && replay_.screens[nextScreen_].frame <= frame; ++nextScreen_) {
        engine::Screen::SetSize(replay_.screens[nextScreen_].width, replay_.screens[nextScreen_].height);
        engine::CanvasScaler::FollowScreen();
    }
}

float ReplayPlayback::FrameSeconds(long frame) { return ReplayFrameSeconds(replay_, frame, nextLength_); }

}  // namespace session
