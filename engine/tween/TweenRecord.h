#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/InlineFunction.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenProperty.h"

// The pooled state of one tween, private to TweenService, in three parts: the record holds what
// every advance reads, the state the rest of the bookkeeping, the extras what only some tweens need.
namespace engine::tween_detail {

enum class TweenKind : std::uint8_t {
    Value,  // interpolates from -> to through the property
    Shake,  // writes from + a shake offset through the property
    Call,   // writes nothing; a delayed call is its OnComplete
};

enum class ShortPath : std::uint8_t { None, Write, FloatVariable };

// What every advance of a running tween reads and writes, one cache line, so that a pass over many
// tweens reads one line each: the records lie one after another, the rest of each tween apart.
struct alignas(64) TweenRecord {
    void* target = nullptr;
    double elapsed = 0.0;   // seconds into the current loop; negative while the delay runs
    double duration = 0.0;  // seconds of one loop
    float inverseDuration = 0.0f;  // 1 / duration (0 for a zero duration), saves a divide per advance
    // Set when the next advance is the plain case: a running value tween on a forward leg and no
    // OnUpdate (an owner is checked inline). Such tweens take the short path through Advance, and
    // one of a float variable (kFloatVariable) stores its value there without the property's call.
    ShortPath simple = ShortPath::None;
    TimeMode timeMode = TimeMode::Game;
    Ease ease = kDefaultEase;
    bool owned = false;  // an owner is set, whose death ends the tween
    alignas(16) float from[4] = {};
    alignas(16) float to[4] = {};
};
static_assert(sizeof(TweenRecord) == 64, "one cache line a record");

// The rest of a tween's pooled state: read when it starts, ends, wraps, is killed or takes the
// full step.
struct TweenState {
    void (*read)(void* target, float* out) = nullptr;        // the property's, see TweenProperty
    void (*write)(void* target, const float* in) = nullptr;
    float overshoot = kDefaultOvershoot;  // the back eases only
    int loops = 1;      // total loops, -1 forever
    int loopsDone = 0;  // loops completed; for endless loops only its parity is kept
    std::uint32_t generation = 1;  // moves on when the tween ends; never 0
    std::uint32_t bornFrame = 0;   // the service's frame when the tween started
    std::uint32_t index = 0;       // the tween's slot in the pool, fixed when the pool grows
    const void* key = nullptr;
    ObjectId owner;
    TweenKind kind = TweenKind::Value;
    LoopType loopType = LoopType::Restart;
    bool live = false;       // running; false once killed or completed
    bool started = false;    // delay over and start value read
    bool hasOnUpdate = false;
};
static_assert(sizeof(TweenState) <= 64, "one cache line a state");

// Recomputes the record's `simple`; call after changing any field it depends on.
inline void RefreshSimple(TweenRecord& r, const TweenState& c) {
    const bool plain = c.live && c.started && !c.hasOnUpdate && c.kind == TweenKind::Value &&
                       !(c.loopType == LoopType::Yoyo && (c.loopsDone & 1));
    r.simple = !plain                                   ? ShortPath::None
               : c.write == kFloatVariable.write ? ShortPath::FloatVariable
                                                 : ShortPath::Write;
}

// A float read and written through callables instead of a property's function pointers.
struct FloatAccessors {
    InlineFunction<float()> get;
    InlineFunction<void(float)> set;
};

struct TweenExtras {
    bool fromSet = false;   // start value given, not read
    bool relative = false;  // `to` is an offset from the start value
    TweenCallback onUpdate;
    TweenCallback onComplete;
    FloatAccessors accessors;
    ShakePath shake;

    void Reset() {
        fromSet = false;
        relative = false;
        onUpdate.Reset();
        onComplete.Reset();
        accessors.get.Reset();
        accessors.set.Reset();
    }
};

}  // namespace engine::tween_detail
