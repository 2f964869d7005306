#pragma once
#include "engine/scene/Component.h"

namespace engine {

// A particle effect seen from the logic: playing or not, and an emission switch. Nothing is
// simulated; the front end may draw from the state and tests read it. Play and Stop affect
// this system only, not systems on child objects.
class ParticleSystem : public Component {
public:
    bool playOnAwake = true;      // starts playing each time it becomes active
    bool emissionEnabled = true;  // while off, a playing system emits nothing

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Playing with emission on.
    bool isEmitting() const { return playing_ && emissionEnabled; }
    // Emits a burst of `count` particles now, playing or not.
    void Emit(int count) { emitted_ += count; }
    // Particles asked for by Emit since the start.
    int emittedCount() const { return emitted_; }

    void OnEnable() override {
        if (playOnAwake) Play();
    }
    void OnDisable() override { Stop(); }

private:
    bool playing_ = false;
    int emitted_ = 0;
};

}  // namespace engine
