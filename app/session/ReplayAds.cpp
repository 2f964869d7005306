/*
 * Plays recorded ad endings back: Show keeps the callback, and Tick hands it the next recorded
 * result once the play session's frame has reached it.
 */
#include "app/session/ReplayAds.h"

#include <utility>

#include "app/session/PlaySession.h"

namespace session {

// Keeps a reference to `play`, which must outlive the service.
ReplayAdService::ReplayAdService(bool ready, std::vector<ReplayAdEnd> ends, const PlaySession& play)
    : ready_(ready), ends_(std::move(ends)), play_(play) {}

void ReplayAdService::Show(std::string_view /*placement*/, ResultCallback onResult) {
    // A failed call uses up no recorded ending and leaves the showing ad's callback alone.
    if (!ready_ || showing_) {
        if (onResult) onResult(engine::ShowResult::Failed);
        return;
    }
    showing_ = true;
    pending_ = std::move(onResult);
}

void ReplayAdService::Tick(float /*realDelta*/) {
    if (!showing_ || next_ >= ends_.size() || ends_[next_].frame > play_.frame()) return;
    const engine::ShowResult result = ends_[next_++].result;
    // Idle again before the callback runs, so the callback may show another ad.
    ResultCallback callback = std::move(pending_);
    pending_ = nullptr;
    showing_ = false;
    if (callback) callback(result);
}

}  // namespace session
