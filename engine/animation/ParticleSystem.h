#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace engine {

struct Sprite;

// One live particle, in world units.
struct Particle {
    Vec3 position;
    Vec2 velocity;    // units per second
    float age = 0.0f;       // seconds since it was emitted
    float lifetime = 1.0f;  // seconds it lives
};

// A particle effect: playing or not, an emission switch, and a fixed pool of particles that
// the system simulates in world space every frame (game time). While playing with emission on
// it emits `rateOverTime` particles a second at its object's position; Emit adds a burst
// whatever the state. The pool holds `maxParticles` and is made once, when the system first
// runs, so a running system allocates nothing; a particle asked for while the pool is full is
// dropped. Play and Stop affect this system only, not systems on child objects; Stop lets the
// live particles finish.
class ParticleSystem : public Component {
public:
    bool playOnAwake = true;      // starts playing each time it becomes active
    bool emissionEnabled = true;  // while off, a playing system emits nothing

    // Emission and motion.
    float rateOverTime = 10.0f;    // particles per second while emitting
    int maxParticles = 32;         // the pool's size
    float startLifetime = 1.0f;    // seconds
    float startSpeed = 1.0f;       // units per second, in a direction within `spreadDegrees`
    float directionDegrees = 90.0f;  // centre of the emission cone, counter-clockwise from +x
    float spreadDegrees = 360.0f;    // width of the cone
    float emitRadius = 0.0f;         // particles start within this distance of the object
    Vec2 gravity;                    // units per second squared
    // Looks, for the front end: the sprite (null: a plain square), its size and colour over a
    // particle's life, and the drawing order among sprites.
    const Sprite* sprite = nullptr;
    float startSize = 0.2f;  // world units
    float endSize = 0.0f;
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    int sortingOrder = 0;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Playing with emission on.
    bool isEmitting() const { return playing_ && emissionEnabled; }
    // Emits a burst of `count` particles now, playing or not.
    void Emit(int count);
    // Particles asked for by Emit since the start.
    int emittedCount() const { return emitted_; }

    // The particles alive now; their order is not meaningful.
    const std::vector<Particle>& particles() const { return live_; }
    int particleCount() const { return static_cast<int>(live_.size()); }
    // Size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    void OnEnable() override {
        if (playOnAwake) Play();
    }
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    void EnsurePool();
    void Spawn();

    bool playing_ = false;
    int emitted_ = 0;
    float emitDebt_ = 0.0f;  // fractional particles owed by the rate
    std::vector<Particle> live_;
};

}  // namespace engine
