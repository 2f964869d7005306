#pragma once

namespace engine {

// How a video ad ended.
enum class ShowResult {
    Finished,  // watched to the end: a reward is due
    Skipped,   // closed early: no reward
    Failed,    // could not be shown (not ready, already showing, no network)
};

}  // namespace engine
