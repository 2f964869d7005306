/*
 * Simulates particles in a vector whose storage is reserved up to the pool size. Update ages and
 * moves the live ones first and emits afterwards, so a new particle is first seen at age 0 where
 * it spawned. Emit and the rate both go through Spawn, which drops requests once the pool is full.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Transcendental.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

void ParticleSystem::EnsurePool() {
    const auto capacity = static_cast<std::size_t>(std::max(maxParticles, 0));
    if (live_.capacity() < capacity) live_.reserve(capacity);
}

void ParticleSystem::Spawn() {
    EnsurePool();
    if (live_.size() >= static_cast<std::size_t>(std::max(maxParticles, 0))) return;  // pool full
    Particle p;
    // Centres the random value on the direction: 90 degrees with a spread of 60 gives angles from
    // 60 to 120.
    const float angle = (directionDegrees + (Random::Value() - 0.5f) * spreadDegrees) * kDegToRad;
    const Vec2 dir{Cos(angle), Sin(angle)};
    p.position = transform().GetPosition();
    if (emitRadius > 0.0f) {
        // The square root spreads particles evenly over the disc's area: a value of 0.25 gives
        // half the radius, which encloses a quarter of the area.
        const float r = emitRadius * std::sqrt(Random::Value());
        const float a = Random::Value() * 360.0f * kDegToRad;
        p.position.x += r * Cos(a);
        p.position.y += r * Sin(a);
    }
    p.velocity = dir * startSpeed;
    // The minimum keeps the division by lifetime in SizeOf and ColorOf away from zero.
    p.lifetime = std::max(startLifetime, 1e-3f);
    live_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    emitted_ += std::max(count, 0);
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    // Age and move; the dead are swapped out from the back, so nothing moves in memory.
    for (std::size_t i = 0; i < live_.size();) {
        Particle& p = live_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The particle moved in from the back has not been updated yet, so `i` stays put.
            p = live_.back();
            live_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
        ++i;
    }
    if (!isEmitting() || rateOverTime <= 0.0f) {
        emitDebt_ = 0.0f;
        return;
    }
    // At 10 per second, a 0.25 s frame owes 2.5: two spawn and 0.5 carries over.
    emitDebt_ += rateOverTime * dt;
    // A long frame cannot owe more than a pool's worth.
    emitDebt_ = std::min(emitDebt_, static_cast<float>(std::max(maxParticles, 0)));
    while (emitDebt_ >= 1.0f) {
        emitDebt_ -= 1.0f;
        Spawn();
    }
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return startSize + (endSize - startSize) * t;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return Color::Lerp(startColor, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

}  // namespace engine
