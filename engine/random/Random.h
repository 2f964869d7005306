#pragma once
#include <cstdint>

#include "engine/math/Vec3.h"

namespace engine {

// The engine's random generator (PCG32). Results are the same on every compiler and standard
// library for a given seed, which the headless runner's replays rely on. Its state is part of
// the running engine's (Engine seeds it); between engines the dormant state's answers.
class Random {
public:
    // The generator's state, part of the engine's.
    struct State {
        std::uint64_t value = 0x853c49e6748fea9bULL;
    };

    static void Seed(std::uint64_t seed);
    // Uniform integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform float in [0, 1].
    static float Value();
    // Uniform point inside the unit sphere.
    static Vec3 InsideUnitSphere();
    static std::uint32_t NextU32();

private:
    static State& S();  // the running engine's (engine/detail/EngineState.h)
};

}  // namespace engine
