#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/ads/VideoAdService.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"

namespace platform {

// What the overlay ad service does.
struct OverlayAdSettings {
    bool enabled = true;    // false (--ads off): no placement is ever ready
    float duration = 3.0f;  // real seconds the countdown runs before the ad counts as watched
};

// The desktop's stand-in for a video ad network: Show covers the screen with an overlay that
// reads "Advertisement", counts down `duration` seconds of real time and offers a Skip button.
// The countdown's end reports Finished, Skip reports Skipped; both are delivered from Tick, that
// is inside an engine frame, like every other game callback. Showing while an ad is on screen,
// or with ads disabled, fails at once. While an ad shows the overlay takes every touch.
class OverlayAdService final : public engine::VideoAdService {
public:
    explicit OverlayAdService(const OverlayAdSettings& settings = {}) : settings_(settings) {}

    bool IsReady() override { return settings_.enabled; }
    bool IsReady(std::string_view /*placement*/) override { return settings_.enabled; }
    void Show(std::string_view placement, ResultCallback onResult) override;
    bool isShowing() const override { return showing_; }
    void Tick(float realDelta) override;

    // Seconds left on the countdown, and the whole countdown.
    float remaining() const { return remaining_; }
    float duration() const { return settings_.duration; }
    const std::string& placement() const { return placement_; }
    int shownCount() const { return shown_; }

    // A press and its release at a pixel (origin bottom-left, y up) on a `screen`-sized
    // screen. Releasing on the Skip button that the press went down on skips the ad. Both
    // return whether the overlay took the touch (always, while an ad shows).
    bool PointerDown(engine::Vec2 pixel, engine::Vec2 screen);
    bool PointerUp(engine::Vec2 pixel, engine::Vec2 screen);
    // Skips the ad now (as the Skip button does); the result follows at the next Tick.
    void RequestSkip();
    // Told how each shown ad ended, just before the game's callback (a run's recorder).
    void SetEndListener(ResultCallback listener) { endListener_ = std::move(listener); }

    // Where the Skip button sits on a screen of that size, in pixels (origin bottom-left).
    static engine::Rect SkipButtonRect(engine::Vec2 screen);

private:
    void Deliver(engine::ShowResult result);

    OverlayAdSettings settings_;
    ResultCallback pending_;
    ResultCallback endListener_;
    std::string placement_;
    float remaining_ = 0.0f;
    bool showing_ = false;
    bool skipRequested_ = false;
    bool skipPressed_ = false;
    int shown_ = 0;
};

}  // namespace platform
