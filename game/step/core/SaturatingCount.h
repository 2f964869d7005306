#pragma once
#include <cstdint>
#include <limits>

namespace game {

// count + delta, held within the 32-bit range. A count of diamonds or lives that has reached
// the maximum stays there instead of wrapping to a large negative number (which the diamond
// repair would then turn into 0: every diamond lost). Spending and negative counts are plain
// subtraction; only the far end of the range is held too, since going past it is undefined.
constexpr int AddSaturating(int count, int delta) {
    const std::int64_t sum = static_cast<std::int64_t>(count) + delta;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace game
