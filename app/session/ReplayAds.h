#pragma once
#include <cstddef>
#include <vector>

#include "app/session/Replay.h"
#include "engine/ads/VideoAdService.h"

namespace session {

class PlaySession;

// The video ad service of a replay: ready as recorded, and each ad that starts showing ends
// as the recording says, from the engine's ad tick of the recorded frame (or the first one
// after it). An ad the recording has no end for (the run was saved while it showed) keeps
// showing. Showing while not ready or while an ad shows fails at once, as every service does.
class ReplayAdService final : public engine::VideoAdService {
public:
    ReplayAdService(bool ready, std::vector<ReplayAdEnd> ends, const PlaySession& play);

    bool IsReady() override { return ready_; }
    bool IsReady(std::string_view /*placement*/) override { return ready_; }
    void Show(std::string_view placement, ResultCallback onResult) override;
    bool isShowing() const override { return showing_; }
    void Tick(float realDelta) override;

private:
    bool ready_;
    std::vector<ReplayAdEnd> ends_;
    std::size_t next_ = 0;
    const PlaySession& play_;
    ResultCallback pending_;
    bool showing_ = false;
};

}  // namespace session
