#pragma once

namespace engine {

// What a suspended routine is waiting for.
enum class RoutineWait : unsigned char { None, NextFrame, GameSeconds, RealSeconds };

}  // namespace engine
