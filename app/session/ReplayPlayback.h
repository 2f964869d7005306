#pragma once
#include <cstddef>

#include "app/session/Replay.h"
#include "app/session/ReplayAds.h"

namespace engine {
class Preferences;
}

namespace session {

class PlaySession;

// What a front end does besides the play session to play a replay: the recorded screen sizes,
// frame lengths, store and ad outcomes. The play session plays the replay's commands, bot and
// seed as for any run.
class ReplayPlayback {
public:
    ReplayPlayback(const Replay& replay, const PlaySession& play);
    ~ReplayPlayback();
    ReplayPlayback(const ReplayPlayback&) = delete;
    ReplayPlayback& operator=(const ReplayPlayback&) = delete;

    // Once the engine stands and before the scene loads: the screen of frame 0, the store's
    // values (`store` is the run's, in memory), the recorded ads.
    void Start(engine::Preferences& store);
    // Before frame `frame`, ahead of the play session: the screen size from that frame on.
    void BeforeFrame(long frame);
    // The length of `frame` (frames ascending).
    float FrameSeconds(long frame);

    const Replay& replay() const { return replay_; }

private:
    const Replay& replay_;
    ReplayAdService ads_;
    std::size_t nextLength_ = 0;
    std::size_t nextScreen_ = 0;
};

}  // namespace session
