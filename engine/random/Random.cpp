#include "engine/random/Random.h"

#include "engine/detail/EngineState.h"

namespace engine {
namespace {
constexpr std::uint64_t kIncrement = 0xda3e39cb94b95bdbULL;
}  // namespace

// Inline here: the generator is drawn from in hot loops, and only this file reaches its state.
inline Random::State& Random::S() { return detail::State().random; }

void Random::Seed(std::uint64_t seed) {
    S().value = 0;
    NextU32();
    S().value += seed;
    NextU32();
}

std::uint32_t Random::NextU32() {
    std::uint64_t& state = S().value;
    const std::uint64_t old = state;
    state = old * 6364136223846793005ULL + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can exceed the range of int.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Rejection sampling keeps every value equally likely.
    const std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
    // limit is 2^32 mod span. For span 6 it is 4, so draws 0 to 3 are repeated and the rest divide
    // evenly among six results.
    std::uint32_t r;
    do {
        r = NextU32();
    } while (r < limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        // About half of the cube's points lie in the sphere, so the number of draws varies from
        // call to call.
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace engine
