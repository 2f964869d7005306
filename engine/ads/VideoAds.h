#pragma once
#include "engine/ads/SimulatedAdService.h"
#include "engine/ads/VideoAdService.h"

namespace engine {

// The process-wide video ad service. Unless a backend installs a real one, it is the built-in
// simulated service.
class VideoAds {
public:
    static VideoAdService& Current() { return current_ ? *current_ : Simulated(); }
    // Installs a service (owned by the caller); null goes back to the simulated one.
    static void SetCurrent(VideoAdService* service) { current_ = service; }
    // The built-in simulated service, to configure in tests and the headless runner.
    static SimulatedAdService& Simulated() {
        static SimulatedAdService simulated;
        return simulated;
    }
    // Once a frame, with the real (unscaled) frame delta.
    static void Tick(float realDelta) { Current().Tick(realDelta); }
    // Back to the simulated service with its default settings (a clean start).
    static void Reset() {
        current_ = nullptr;
        Simulated().Reset();
    }

private:
    static inline VideoAdService* current_ = nullptr;
};

}  // namespace engine
