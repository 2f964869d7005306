/*
 * Finds the ad service anew on each call from the shared engine state, where a null pointer
 * selects the simulated service kept beside it.
 */
#include "engine/ads/VideoAds.h"

#include "engine/detail/EngineState.h"

namespace engine {

VideoAdService& VideoAds::Current() {
    detail::EngineState& s = detail::State();
    return s.ads ? *s.ads : s.simulatedAds;
}

void VideoAds::SetCurrent(VideoAdService* service) { detail::State().ads = service; }

SimulatedAdService& VideoAds::Simulated() { return detail::State().simulatedAds; }

void VideoAds::Reset() {
    detail::EngineState& s = detail::State();
    s.ads = nullptr;
    s.simulatedAds.Reset();
}

}  // namespace engine
