#include "platform/common/OverlayAdService.h"

#include <algorithm>
#include <utility>

namespace platform {

void OverlayAdService::Show(std::string_view placement, ResultCallback onResult) {
    if (!settings_.enabled || showing_) {
        if (onResult) onResult(engine::ShowResult::Failed);
        return;
    }
    ++shown_;
    placement_.assign(placement);
    pending_ = std::move(onResult);
    remaining_ = settings_.duration;
    showing_ = true;
    skipRequested_ = false;
    skipPressed_ = false;
}

void OverlayAdService::Tick(float realDelta) {
    if (!showing_) return;
    if (skipRequested_) {
        Deliver(engine::ShowResult::Skipped);
        return;
    }
    remaining_ = std::max(0.0f, remaining_ - realDelta);
    // A little slack so a countdown made of summed frame deltas ends on the frame it should.
    if (remaining_ <= 1e-5f) Deliver(engine::ShowResult::Finished);
}

// The service is idle again before the callback runs, so the callback may show another ad.
void OverlayAdService::Deliver(engine::ShowResult result) {
    ResultCallback callback = std::move(pending_);
    pending_ = nullptr;
    showing_ = false;
    skipRequested_ = false;
    skipPressed_ = false;
    remaining_ = 0.0f;
    if (endListener_) endListener_(result);
    if (callback) callback(result);
}

bool OverlayAdService::PointerDown(engine::Vec2 pixel, engine::Vec2 screen) {
    if (!showing_) return false;
    skipPressed_ = SkipButtonRect(screen).Contains(pixel);
    return true;
}

bool OverlayAdService::PointerUp(engine::Vec2 pixel, engine::Vec2 screen) {
    if (!showing_) return false;
    if (skipPressed_ && SkipButtonRect(screen).Contains(pixel)) RequestSkip();
    skipPressed_ = false;
    return true;
}

void OverlayAdService::RequestSkip() {
    if (showing_) skipRequested_ = true;
}

engine::Rect OverlayAdService::SkipButtonRect(engine::Vec2 screen) {
    // Bottom right, sized by the shorter side so it stays a comfortable target in any window.
    const float unit = std::min(screen.x, screen.y);
    const engine::Vec2 size{unit * 0.34f, unit * 0.13f};
    const float margin = unit * 0.06f;
    return {screen.x - margin - size.x, margin, size.x, size.y};
}

}  // namespace platform
