#pragma once
// A float's bit pattern and back, for tests that compare floats bit for bit (the sign of a zero
// or a NaN included).
#include <cstdint>
#include <cstring>

namespace test_support {

inline std::uint32_t Bits(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

inline float FromBits(std::uint32_t bits) {
    float f = 0.0f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

}  // namespace test_support
