#pragma once
#include "engine/ads/SimulatedAdService.h"
#include "engine/ads/VideoAdService.h"

namespace engine {

// The engine's video ad service. Unless a backend installs a real one, it is the built-in
// simulated service (each engine starts with a fresh one).
class VideoAds {
public:
    static VideoAdService& Current();
    // Installs a service (owned by the caller); null goes back to the simulated one.
    static void SetCurrent(VideoAdService* service);
    // The built-in simulated service, to configure in tests and the headless runner.
    static SimulatedAdService& Simulated();
    // Once a frame, with the real (unscaled) frame delta.
    static void Tick(float realDelta) { Current().Tick(realDelta); }
    // Back to the simulated service with its default settings (a clean start).
    static void Reset();
};

}  // namespace engine
