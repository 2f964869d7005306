#pragma once
#include <cstdint>

#include "engine/core/InlineFunction.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenProperty.h"

// The pooled state of one tween, private to TweenService. Split in two: the record holds what
// every advance reads (kept to two cache lines), the extras what only some tweens need.
namespace engine::tween_detail {

enum class TweenKind : std::uint8_t {
    Value,  // interpolates from -> to through the property
    Shake,  // writes from + a shake offset through the property
    Call,   // writes nothing; a delayed call is its OnComplete
};

enum class ShortPath : std::uint8_t { None, Write, FloatVariable };

struct TweenRecord {
    TweenProperty property;
    void* target = nullptr;
    alignas(16) float from[4] = {};
    alignas(16) float to[4] = {};
    double elapsed = 0.0;   // seconds into the current loop; negative while the delay runs
    double duration = 0.0;  // seconds of one loop
    float inverseDuration = 0.0f;  // 1 / duration (0 for a zero duration), saves a divide per advance
    float overshoot = kDefaultOvershoot;
    int loops = 1;      // total loops, -1 forever
    int loopsDone = 0;  // loops completed; for endless loops only its parity is kept
    std::uint32_t generation = 1;  // moves on when the tween ends; never 0
    std::uint32_t bornFrame = 0;   // the service's frame when the tween started
    const void* key = nullptr;
    ObjectId owner;
    TweenKind kind = TweenKind::Value;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    TimeMode timeMode = TimeMode::Game;
    bool live = false;       // running; false once killed or completed
    bool started = false;    // delay over and start value read
    bool hasOnUpdate = false;
    // Set when the next advance is the plain case: a running value tween on a forward leg and no
    // OnUpdate (an owner is checked inline). Such tweens take the short path through Advance, and
    // one of a float variable (kFloatVariable) stores its value there without the property's call.
    ShortPath simple = ShortPath::None;

    // Recomputes `simple`; call after changing any field it depends on.
    void RefreshSimple() {
        const bool plain = live && started && !hasOnUpdate && kind == TweenKind::Value &&
                           !(loopType == LoopType::Yoyo && (loopsDone & 1));
        simple = !plain                                   ? ShortPath::None
                 : property.write == kFloatVariable.write ? ShortPath::FloatVariable
                                                          : ShortPath::Write;
    }
};
static_assert(sizeof(TweenRecord) <= 128, "keep the per-advance state within two cache lines");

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
