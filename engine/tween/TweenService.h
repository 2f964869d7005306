#pragma once
// The tween service: drives values over time and runs delayed calls.
//
// Timing rules (the same for every tween, delayed call and shake):
// - BeginFrame() marks the start of a frame (frame step 1) and Advance(gameDelta, realDelta)
//   runs once per frame (frame step 5). A tween makes its first advance in the frame after the
//   one in which it was started, wherever in that frame it was started (an Update, a routine, a
//   tween callback, a LateUpdate): a tween started in frame N first moves in frame N + 1's step
//   5, by that frame's whole delta. Driven without BeginFrame (a bare service in a tool or test),
//   every Advance call counts as a frame of its own: it advances the tweens started before it.
// - A tween's clock runs continuously: the delay, then loop after loop. Time left over when the
//   delay ends or a loop wraps is carried into what follows, so looping tweens do not drift.
//   Time left over when the last loop ends is discarded.
// - The start value is read at the first advance after the delay (unless it was given).
// - A loop is over once its elapsed time (summed in double) reaches duration - 1e-6 s: a 0.12 s
//   tween at 40 fps (0.025 s steps) ends on its 5th advance. On completion the value is set to
//   exactly the end value (`to`; `from` when the last leg of a yoyo runs backwards), then OnUpdate
//   and OnComplete run, in that order.
// - Tweens advance in the order they were started, so of two tweens writing the same property
//   the later one wins.
//
// Callbacks may start tweens, kill any tween (their own included) and call Kill/KillAll: killed
// tweens are only marked during a pass and their slots are reclaimed when no callback runs.
//
// Memory: records come in chunks of kChunkSize (one allocated up front, more only when all are
// in use) and never move. Running, starting and ending tweens allocates nothing; callbacks are
// InlineFunctions stored in the record's slot.
#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class TweenService {
public:
    // Seconds within which a loop counts as finished, absorbing float steps that sum to a hair
    // under the duration.
    static constexpr double kFinishEpsilon = 1e-6;
    static constexpr int kChunkSize = 256;  // records allocated at once; the pool grows by this

    TweenService();
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // The service game code talks to: the one passed to SetCurrent, else a built-in default.
    static TweenService& Current();
    // Makes `service` the current one; nullptr goes back to the built-in default.
    static void SetCurrent(TweenService* service);

    // Tweens the property of `target` from its value at the start to `end` (property.components
    // floats). Keyed by `target`.
    Tween To(const TweenProperty& property, void* target, const float* end, float duration);
    // Same, from a given start value.
    Tween FromTo(const TweenProperty& property, void* target, const float* from, const float* end,
                 float duration);
    // Typed forms: V is float, Vec2, Vec3, Color or Quat and must match property.components.
    template <Tweenable V>
    Tween To(const TweenProperty& property, void* target, const V& end, float duration);
    template <Tweenable V>
    Tween FromTo(const TweenProperty& property, void* target, const V& from, const V& end, float duration);

    // Tweens a float variable to `end`. Keyed by `variable`.
    Tween To(float* variable, float end, float duration);
    // Tweens a float read by `getter` and written by `setter`. Unkeyed until SetId.
    Tween To(InlineFunction<float()> getter, InlineFunction<void(float)> setter, float end, float duration);
    // Tweens a float from `from` to `end` into `setter`. Unkeyed until SetId.
    Tween FromTo(float from, float end, InlineFunction<void(float)> setter, float duration);

    // Shakes a position (a 3-float property) around its start value: `vibrato` shakes per second,
    // each up to `strength` per axis in a direction `randomness` degrees around the opposite of the
    // previous, shrinking to nothing when `fadeOut`. Ends exactly on the start value. Linear
    // over its duration unless SetEase changes it. Keyed by `target`.
    Tween Shake(const TweenProperty& property, void* target, float duration, Vec3 strength,
                int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    // Runs `callback` once `seconds` have passed on `mode`'s clock (counted from the next advance,
    // like a tween). Unkeyed until SetId; Kill(true) runs it at once.
    Tween DelayedCall(float seconds, TweenCallback callback, TimeMode mode = TimeMode::Game);

    // Ends every tween keyed `key` (nullptr matches nothing); returns how many. See Tween::Kill.
    int Kill(const void* key, bool complete = false);
    // Ends every tween; returns how many.
    int KillAll(bool complete = false);

    // Starts a new frame; tweens started from now on first advance in the next frame.
    void BeginFrame() {
        ++frame_;
        frameBegun_ = true;
    }
    // Advances game-time tweens by gameDelta and real-time ones by realDelta (seconds).
    // @warning Not re-entrant: never call it from a tween callback.
    void Advance(float gameDelta, float realDelta);

    // Tweens and delayed calls still running.
    int ActiveCount() const { return liveCount_; }
    // Records the pool holds (running or free); grows only when all are in use.
    int Capacity() const { return static_cast<int>(chunks_.size()) * kChunkSize; }

private:
    friend class Tween;
    using Record = tween_detail::TweenRecord;
    using State = tween_detail::TweenState;
    using Extras = tween_detail::TweenExtras;
    struct Chunk;
    struct BusyScope;

    Record& RecordAt(std::uint32_t index);
    State& StateAt(std::uint32_t index);
    Extras& ExtrasAt(std::uint32_t index);
    // The record behind a handle, or nullptr if the handle is stale.
    Record* Find(const Tween& handle);

    Tween Start(tween_detail::TweenKind kind, const TweenProperty& property, void* target, float duration);
    std::uint32_t Acquire();
    void AddChunk();

    // The full advance of one tween by `delta` seconds of its clock.
    void Step(std::uint32_t index, Record& r, double delta);
    // The loop reached its end: wraps into the next loop or completes. True when it ended.
    bool EndLoop(std::uint32_t index, Record& r);
    // Reads the start value (unless given) and prepares what the kind needs.
    void Begin(std::uint32_t index, Record& r);
    // Writes the value for the current loop position.
    void Render(std::uint32_t index, Record& r);
    void RunOnUpdate(std::uint32_t index, Record& r);
    // Writes the end value, runs OnUpdate then OnComplete, and ends the tween.
    void Complete(std::uint32_t index, Record& r);
    void KillRecord(std::uint32_t index, Record& r, bool complete);
    void MarkDead(std::uint32_t index, Record& r);
    // Returns the slots of killed tweens to the free list, keeping the start order of the rest.
    void ReleaseDead();

    std::vector<std::unique_ptr<Chunk>> chunks_;  // stable addresses: callbacks may start tweens
    // A running (or killed, not yet released) tween, by the addresses of its record and state so
    // that a pass reads them without going through the chunk table.
    struct ActiveEntry {
        Record* record;
        State* state;
    };
    std::vector<ActiveEntry> active_;  // in start order
    std::vector<std::uint32_t> free_;
    int liveCount_ = 0;
    int deadCount_ = 0;  // killed records still in active_
    int busy_ = 0;       // depth of passes and callbacks; slots are reclaimed only at 0
    [[maybe_unused]] bool advancing_ = false;  // debug builds: catches a callback calling Advance
    std::uint32_t frame_ = 0;  // frames begun (or Advance calls, when driven without BeginFrame)
    bool frameBegun_ = false;
};

template <Tweenable V>
Tween TweenService::To(const TweenProperty& property, void* target, const V& end, float duration) {
    assert(property.components == TweenValue<V>::kComponents);
    float values[4] = {};
    TweenValue<V>::ToFloats(end, values);
    return To(property, target, values, duration);
}

template <Tweenable V>
Tween TweenService::FromTo(const TweenProperty& property, void* target, const V& from, const V& end,
                           float duration) {
    assert(property.components == TweenValue<V>::kComponents);
    float start[4] = {};
    float values[4] = {};
    TweenValue<V>::ToFloats(from, start);
    TweenValue<V>::ToFloats(end, values);
    return FromTo(property, target, start, values, duration);
}

}  // namespace engine
