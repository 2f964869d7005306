#include "engine/ads/SimulatedAdService.h"

#include <utility>

namespace engine {

void SimulatedAdService::SetReady(std::string_view placement, bool ready) {
    for (Placement& p : placements_)
        if (p.name == placement) {
            p.ready = ready;
            return;
        }
    placements_.push_back({std::string(placement), ready});
}

bool SimulatedAdService::IsReady(std::string_view placement) {
    for (const Placement& p : placements_)
        if (p.name == placement) return p.ready;
    return settings.ready;
}

void SimulatedAdService::Show(std::string_view placement, ResultCallback onResult) {
    if (showing_ || !IsReady(placement)) {
        if (onResult) onResult(ShowResult::Failed);
        return;
    }
    ++showCount_;
    lastPlacement_.assign(placement);
    showing_ = true;
    pending_ = std::move(onResult);
    pendingResult_ = settings.outcome;
    remaining_ = settings.delay;
    if (remaining_ <= 0.0f) Deliver();
}

void SimulatedAdService::Tick(float realDelta) {
    if (!showing_) return;
    remaining_ -= realDelta;
    // A little slack so delays made of summed frame deltas end on the frame they should.
    if (remaining_ <= 1e-6f) Deliver();
}

// The service is idle again before the callback runs, so the callback may show another ad.
void SimulatedAdService::Deliver() {
    ResultCallback callback = std::move(pending_);
    pending_ = nullptr;
    showing_ = false;
    if (callback) callback(pendingResult_);
}

void SimulatedAdService::Reset() {
    settings = {};
    placements_.clear();
    pending_ = nullptr;
    showing_ = false;
    remaining_ = 0.0f;
    showCount_ = 0;
    lastPlacement_.clear();
}

}  // namespace engine
