#pragma once
#include <cstdint>

namespace session {

// The bot's own random generator (PCG32), seeded from the run's seed. It is kept apart from
// engine::Random so that the bot's draws leave the game's random sequence untouched: a bot
// run lays out the same staircase as a scripted run with the same seed.
class BotRandom {
public:
    explicit BotRandom(std::uint64_t seed) {
        state_ = 0;
        NextU32();
        state_ += seed ^ 0x626f742d72756e73ULL;  // "bot-runs": a stream of its own for seed 0 too
        NextU32();
    }

    std::uint32_t NextU32() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    // Uniform in [0, 1).
    float Value() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
    // Uniform in [min, max).
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    static constexpr std::uint64_t kIncrement = 0x14057b7ef767814fULL;  // odd: full period
    std::uint64_t state_;
};

}  // namespace session
