/*
 * Steps a particle system through fixed frames and checks how many particles live, where they are
 * and how they look. Rate, pool size and lifetime are chosen per test so that the expected numbers
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& System(float rate, int pool, float lifetime) {
        auto& ps = scene().Create({.name = "Sparks", .localPosition = {2.0f, 3.0f, 0.0f}}).AddComponent<ParticleSystem>();
        ps.rateOverTime = rate;
        ps.maxParticles = pool;
        ps.startLifetime = lifetime;
        // With no speed the particles stay where they were born, so a test can compare positions
        // exactly.
        ps.startSpeed = 0.0f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateOnlyWhileEmissionIsOnAndLetsParticlesLiveOut) {
    auto& ps = System(10.0f, 100, 1.0f);
    driver.Frames(10, 0.05f);  // half a second at 10 a second
    EXPECT_EQ(ps.particleCount(), 5);
    EXPECT_EQ(ps.particles().front().position, (engine::Vec3{2.0f, 3.0f, 0.0f})) << "born at the object";

    ps.emissionEnabled = false;
    // After these frames the oldest particle is close to its 1 s lifetime and the youngest is
    // about half way; the next half second outlasts them all.
    driver.Frames(10, 0.05f);
    EXPECT_GT(ps.particleCount(), 0) << "the live ones finish their second";
    driver.Frames(10, 0.05f);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 0) << "no new ones, and the old ones lived out their second";

    ps.emissionEnabled = true;
    ps.Stop();
    driver.Frames(10, 0.05f);
    EXPECT_EQ(ps.particleCount(), 0) << "a stopped system emits nothing";
    ps.Emit(3);
    EXPECT_EQ(ps.particleCount(), 3) << "a burst, stopped or not";
    // The five particles born at the rate earlier are not in this count.
    EXPECT_EQ(ps.emittedCount(), 3);
}

TEST_F(ParticleSystemTest, PoolIsFixedAndFullPoolDropsNewParticles) {
    auto& ps = System(1000.0f, 8, 10.0f);
    // At 1000 a second this frame asks for 20 particles, so the pool of 8 is already full when its
    // address and capacity are noted.
    driver.Frame(0.02f);
    const auto* storage = ps.particles().data();
    const std::size_t capacity = ps.particles().capacity();
    // This is 4 s against a lifetime of 10 s, so no particle dies to make room and the new ones
    // are dropped.
    driver.Frames(200, 0.02f);
    EXPECT_EQ(ps.particleCount(), 8);
    EXPECT_EQ(ps.particles().data(), storage) << "the pool never moves or grows";
    EXPECT_EQ(ps.particles().capacity(), capacity);
}

TEST_F(ParticleSystemTest, ParticlesMoveFallAndFadeOverTheirLife) {
    // A rate of 0 leaves the burst as the only source, so front() is the one particle under test.
    auto& ps = System(0.0f, 4, 1.0f);
    ps.startSpeed = 2.0f;
    ps.directionDegrees = 0.0f;  // to the right
    ps.spreadDegrees = 0.0f;
    ps.gravity = {0.0f, -1.0f};
    ps.startSize = 1.0f;
    ps.endSize = 0.0f;
    ps.Emit(1);
    // After 0.5 s at speed 2 the particle has gone from x = 2 to 3. Half of its life is over, so
    // the size has dropped from 1 to 0.5, and the alpha with it.
    driver.Frames(5, 0.1f);
    const engine::Particle& p = ps.particles().front();
    EXPECT_NEAR(p.position.x, 3.0f, 1e-3f);
    EXPECT_LT(p.position.y, 3.0f);
    EXPECT_NEAR(ps.SizeOf(p), 0.5f, 1e-3f);
    EXPECT_NEAR(ps.ColorOf(p).a, 0.5f, 1e-3f);
}

}  // namespace
