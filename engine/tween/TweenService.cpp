#include "engine/tween/TweenService.h"

#include "engine/detail/EngineState.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

using tween_detail::FloatAccessors;
using tween_detail::RefreshSimple;
using tween_detail::TweenKind;

namespace {


// The property of a tween driven by getter/setter callables; the target is its FloatAccessors.
constexpr TweenProperty kFloatAccessors{
    [](void* target, float* out) {
        auto& accessors = *static_cast<FloatAccessors*>(target);
        out[0] = accessors.get ? accessors.get() : 0.0f;
    },
    [](void* target, const float* in) {
        auto& accessors = *static_cast<FloatAccessors*>(target);
        if (accessors.set) accessors.set(in[0]);
    },
    1,
};

bool OwnerDied(const tween_detail::TweenRecord& r, const tween_detail::TweenState& c) {
    return r.owned && ObjectRegistry::Resolve(c.owner) == nullptr;
}

}  // namespace

// Records and their extras never move once allocated, so a callback that starts tweens (and
// grows the pool) cannot pull the record being advanced from under the loop.
struct TweenService::Chunk {
    Record records[kChunkSize];
    State states[kChunkSize];
    Extras extras[kChunkSize];
};

// Marks a stretch in which user callbacks may run: records killed meanwhile keep their callables
// (one of them may be executing) until ReleaseDead.
struct TweenService::BusyScope {
    BusyScope(TweenService& s, bool enter = true) : service(s), entered(enter) {
        if (entered) ++service.busy_;
    }
    ~BusyScope() {
        if (entered) --service.busy_;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    TweenService& service;
    bool entered;
};

TweenService::TweenService() { AddChunk(); }

TweenService::~TweenService() {
    detail::EngineState& s = detail::State();
    if (s.tweens == this) s.tweens = nullptr;
}

TweenService& TweenService::Current() {
    detail::EngineState& s = detail::State();
    return s.tweens ? *s.tweens : s.ownTweens;
}

void TweenService::SetCurrent(TweenService* service) { detail::State().tweens = service; }

// ---- Starting --------------------------------------------------------------------------------

Tween TweenService::To(const TweenProperty& property, void* target, const float* end, float duration) {
    Tween handle = Start(TweenKind::Value, property, target, duration);
    std::memcpy(RecordAt(handle.index_).to, end, sizeof(float) * static_cast<std::size_t>(property.components));
    return handle;
}

Tween TweenService::FromTo(const TweenProperty& property, void* target, const float* from, const float* end,
                           float duration) {
    Tween handle = To(property, target, end, duration);
    Record& r = RecordAt(handle.index_);
    std::memcpy(r.from, from, sizeof(float) * static_cast<std::size_t>(property.components));
    ExtrasAt(handle.index_).fromSet = true;
    return handle;
}

Tween TweenService::To(float* variable, float end, float duration) {
    return To(kFloatVariable, variable, &end, duration);
}

Tween TweenService::To(InlineFunction<float()> getter, InlineFunction<void(float)> setter, float end,
                       float duration) {
    Tween handle = To(kFloatAccessors, nullptr, &end, duration);
    Record& r = RecordAt(handle.index_);
    FloatAccessors& accessors = ExtrasAt(handle.index_).accessors;
    accessors.get = std::move(getter);
    accessors.set = std::move(setter);
    r.target = &accessors;
    StateAt(handle.index_).key = nullptr;
    return handle;
}

Tween TweenService::FromTo(float from, float end, InlineFunction<void(float)> setter, float duration) {
    Tween handle = To(InlineFunction<float()>{}, std::move(setter), end, duration);
    Record& r = RecordAt(handle.index_);
    r.from[0] = from;
    ExtrasAt(handle.index_).fromSet = true;
    return handle;
}

Tween TweenService::Shake(const TweenProperty& property, void* target, float duration, Vec3 strength,
                          int vibrato, float randomness, bool fadeOut) {
    assert(property.components == 3);
    Tween handle = Start(TweenKind::Shake, property, target, duration);
    RecordAt(handle.index_).ease = Ease::Linear;
    ShakePath& path = ExtrasAt(handle.index_).shake;
    path.strength = strength;
    path.randomness = randomness;
    path.fadeOut = fadeOut;
    path.segments = ShakePath::SegmentCount(duration, vibrato);
    return handle;
}

Tween TweenService::DelayedCall(float seconds, TweenCallback callback, TimeMode mode) {
    Tween handle = Start(TweenKind::Call, TweenProperty{}, nullptr, seconds);
    RecordAt(handle.index_).timeMode = mode;
    ExtrasAt(handle.index_).onComplete = std::move(callback);
    return handle;
}

Tween TweenService::Start(TweenKind kind, const TweenProperty& property, void* target, float duration) {
    assert(kind == TweenKind::Call || (property.components >= 1 && property.components <= 4 && property.write));
    const std::uint32_t index = Acquire();
    Record& r = RecordAt(index);
    State& c = StateAt(index);
    const std::uint32_t generation = c.generation;
    r = Record{};
    c = State{};
    c.generation = generation;
    c.index = index;
    c.bornFrame = frame_;
    c.kind = kind;
    c.read = property.read;
    c.write = property.write;
    r.target = target;
    c.key = target;
    r.duration = std::max(0.0f, duration);
    r.inverseDuration = duration > 0.0f ? 1.0f / duration : 0.0f;
    c.live = true;
    return Tween(this, index, generation);
}

std::uint32_t TweenService::Acquire() {
    if (free_.empty()) {
        if (deadCount_ > 0 && busy_ == 0) ReleaseDead();
        if (free_.empty()) AddChunk();
    }
    const std::uint32_t index = free_.back();
    free_.pop_back();
    active_.push_back({&RecordAt(index), &StateAt(index)});
    ++liveCount_;
    return index;
}

void TweenService::AddChunk() {
    const auto base = static_cast<std::uint32_t>(chunks_.size() * kChunkSize);
    chunks_.push_back(std::make_unique<Chunk>());
    for (std::uint32_t i = 0; i < kChunkSize; ++i) chunks_.back()->states[i].index = base + i;
    // Every record is in at most one of the lists, so neither ever reallocates mid-pass. Grown
    // geometrically: reserving the exact size on every chunk copied both lists each time.
    const auto capacity = static_cast<std::size_t>(Capacity());
    if (active_.capacity() < capacity) {
        const std::size_t grown = std::max(capacity, 2 * active_.capacity());
        free_.reserve(grown);
        active_.reserve(grown);
    }
    // Reversed so that the lowest index is handed out first.
    for (std::uint32_t i = kChunkSize; i-- > 0;) free_.push_back(base + i);
}

// ---- Advancing -------------------------------------------------------------------------------

namespace {

// Eases `t` and writes the interpolated value: the one step every value tween takes. Exact at
// t = 0; `exactEnd` also makes an ease that reaches 1 write `to` itself, which matters on the
// frames where a loop wraps (inside a loop, where the short path runs, it would be an ulp).
inline void WriteValue(const tween_detail::TweenRecord& r, const tween_detail::TweenState& c, float t,
                       bool exactEnd) {
    const float e = EaseValue(r.ease, t, c.overshoot);
    alignas(16) float values[4];
    for (int k = 0; k < 4; ++k) values[k] = r.from[k] + e * (r.to[k] - r.from[k]);
    if (exactEnd && e == 1.0f) {
        for (int k = 0; k < 4; ++k) values[k] = r.to[k];
    }
    c.write(r.target, values);
}

// WriteValue's value inside a loop for a tween of a float variable: the same arithmetic on the
// one component, stored directly. Only the back eases read the overshoot, in the tween's state.
template <class StateOf>
inline void WriteFloatVariable(const tween_detail::TweenRecord& r, float t, StateOf&& state) {
    const float e = r.ease >= Ease::InBack ? EaseValue(r.ease, t, state().overshoot) : EaseValue(r.ease, t);
    *static_cast<float*>(r.target) = r.from[0] + e * (r.to[0] - r.from[0]);
}

inline float LoopProgress(const tween_detail::TweenRecord& r) {
    return std::min(1.0f, static_cast<float>(r.elapsed) * r.inverseDuration);
}

}  // namespace

void TweenService::Advance(float gameDelta, float realDelta) {
#ifndef NDEBUG
    assert(!advancing_ && "TweenService::Advance is not re-entrant");
    advancing_ = true;
#endif
    if (!frameBegun_) ++frame_;  // driven without BeginFrame: every call is a frame of its own
    frameBegun_ = false;
    if (deadCount_ > 0) ReleaseDead();
    {
        BusyScope busy(*this);
        const double deltas[2] = {gameDelta, realDelta};  // indexed by TimeMode
        static_assert(static_cast<int>(TimeMode::Game) == 0 && static_cast<int>(TimeMode::Real) == 1);
        // Tweens started in this frame (they are the newest, at the end of the list) and those
        // started by callbacks during this pass (appended past `count`) wait for the next frame.
        std::size_t count = active_.size();
        while (count > 0 && active_[count - 1].state->bornFrame == frame_) --count;
        for (std::size_t i = 0; i < count; ++i) {
            Record& r = *active_[i].record;
            const State& c = *active_[i].state;  // read only where needed: another cache line
            if (r.simple != tween_detail::ShortPath::None) [[likely]] {
                if (r.owned && OwnerDied(r, c)) [[unlikely]] {
                    MarkDead(c.index, r);
                    continue;
                }
                r.elapsed += deltas[static_cast<int>(r.timeMode)];
                if (r.elapsed + kFinishEpsilon < r.duration) [[likely]] {
                    // Short of the loop's end, so t < 1 but for rounding: no clamp needed.
                    const float t = static_cast<float>(r.elapsed) * r.inverseDuration;
                    if (r.simple == tween_detail::ShortPath::FloatVariable)
                        WriteFloatVariable(r, t, [&]() -> const State& { return c; });
                    else
                        WriteValue(r, c, t, false);
                } else if (!EndLoop(c.index, r)) {
                    Render(c.index, r);
                }
            } else if (c.live) {
                Step(c.index, r, deltas[static_cast<int>(r.timeMode)]);
            }
        }
    }
#ifndef NDEBUG
    advancing_ = false;
#endif
}

// Everything that is not the short path: the owner check, the delay and start, callbacks,
// backward legs, shakes and delayed calls.
void TweenService::Step(std::uint32_t index, Record& r, double delta) {
    State& c = StateAt(index);
    if (OwnerDied(r, c)) {
        MarkDead(index, r);
        return;
    }
    r.elapsed += delta;
    if (!c.started) {
        if (r.elapsed < -kFinishEpsilon) return;  // still in the delay
        r.elapsed = std::max(0.0, r.elapsed);      // what is left of this step runs the tween
        Begin(index, r);
        if (!c.live) return;
    }
    if (r.elapsed + kFinishEpsilon >= r.duration) {
        if (EndLoop(index, r)) return;
    }
    Render(index, r);
    if (c.hasOnUpdate && c.live) RunOnUpdate(index, r);
}

bool TweenService::EndLoop(std::uint32_t index, Record& r) {
    State& c = StateAt(index);
    const double duration = r.duration;
    const double passed = duration > kFinishEpsilon ? std::floor((r.elapsed + kFinishEpsilon) / duration) : 1.0;
    if (c.loops >= 0 && static_cast<double>(c.loopsDone) + passed >= static_cast<double>(c.loops)) {
        Complete(index, r);
        return true;
    }
    // Capped so the conversion stays defined; only a zero-length loop could pass more.
    const auto wraps = static_cast<std::int64_t>(std::min(passed, 1e15));
    if (c.loops >= 0) {
        c.loopsDone += static_cast<int>(wraps);
    } else {
        c.loopsDone = static_cast<int>((c.loopsDone + wraps) & 1);
    }
    r.elapsed = duration > kFinishEpsilon ? std::max(0.0, r.elapsed - passed * duration) : 0.0;
    if (c.kind == TweenKind::Shake) ExtrasAt(index).shake.Restart();
    RefreshSimple(r, c);
    return false;
}

void TweenService::Render(std::uint32_t index, Record& r) {
    const State& c = StateAt(index);
    switch (c.kind) {
        case TweenKind::Value: {
            const float t = LoopProgress(r);
            // A yoyo's odd loops retrace the eased curve backwards.
            WriteValue(r, c, c.loopType == LoopType::Yoyo && (c.loopsDone & 1) ? 1.0f - t : t, true);
            break;
        }
        case TweenKind::Shake: {
            const Vec3 offset = ExtrasAt(index).shake.OffsetAt(EaseValue(r.ease, LoopProgress(r), c.overshoot));
            const float values[4] = {r.from[0] + offset.x, r.from[1] + offset.y, r.from[2] + offset.z, 0.0f};
            c.write(r.target, values);
            break;
        }
        case TweenKind::Call:
            break;
    }
}

void TweenService::Begin(std::uint32_t index, Record& r) {
    State& c = StateAt(index);
    c.started = true;  // first, so that a getter which kills the tween cannot begin it twice
    RefreshSimple(r, c);
    const Extras& extras = ExtrasAt(index);
    switch (c.kind) {
        case TweenKind::Value:
            assert(extras.fromSet || c.read);
            if (!extras.fromSet) c.read(r.target, r.from);
            if (extras.relative) {
                for (int k = 0; k < 4; ++k) r.to[k] += r.from[k];
            }
            break;
        case TweenKind::Shake:
            c.read(r.target, r.from);
            ExtrasAt(index).shake.Restart();
            break;
        case TweenKind::Call:
            break;
    }
}

void TweenService::RunOnUpdate(std::uint32_t index, Record&) {
    // Called from a moved-out copy so that the callback may replace or clear itself.
    const State& c = StateAt(index);
    Extras& extras = ExtrasAt(index);
    const std::uint32_t generation = c.generation;
    TweenCallback callback = std::move(extras.onUpdate);
    callback();
    if (c.live && c.generation == generation && c.hasOnUpdate && !extras.onUpdate) {
        extras.onUpdate = std::move(callback);
    }
}

void TweenService::Complete(std::uint32_t index, Record& r) {
    const State& c = StateAt(index);
    if (c.kind != TweenKind::Call) {
        const bool endsBackward = c.kind == TweenKind::Shake ||
                                  (c.loopType == LoopType::Yoyo && c.loops > 0 && ((c.loops - 1) & 1));
        float values[4];
        std::memcpy(values, endsBackward ? r.from : r.to, sizeof values);
        c.write(r.target, values);
        if (!c.live) return;  // the write itself ended the tween
    }
    if (c.hasOnUpdate) {
        RunOnUpdate(index, r);
        if (!c.live) return;  // killed from its OnUpdate: no completion
    }
    TweenCallback onComplete = std::move(ExtrasAt(index).onComplete);
    MarkDead(index, r);
    if (onComplete) onComplete();
}

// ---- Killing ---------------------------------------------------------------------------------

int TweenService::Kill(const void* key, bool complete) {
    if (!key) return 0;
    BusyScope busy(*this, complete);
    int killed = 0;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const State& c = *active_[i].state;
        if (c.live && c.key == key) {
            ++killed;
            KillRecord(c.index, *active_[i].record, complete);
        }
    }
    return killed;
}

int TweenService::KillAll(bool complete) {
    BusyScope busy(*this, complete);
    int killed = 0;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const State& c = *active_[i].state;
        if (c.live) {
            ++killed;
            KillRecord(c.index, *active_[i].record, complete);
        }
    }
    return killed;
}

void TweenService::KillRecord(std::uint32_t index, Record& r, bool complete) {
    const State& c = StateAt(index);
    if (!complete || OwnerDied(r, c)) {
        MarkDead(index, r);
        return;
    }
    if (!c.started) {
        r.elapsed = 0.0;
        Begin(index, r);
        if (!c.live) return;
    }
    Complete(index, r);
}

void TweenService::MarkDead(std::uint32_t index, Record& r) {
    State& c = StateAt(index);
    c.live = false;
    r.simple = tween_detail::ShortPath::None;
    if (++c.generation == 0) c.generation = 1;
    --liveCount_;
    ++deadCount_;
    // Outside callbacks nothing can be running from the extras: free captures right away.
    if (busy_ == 0) ExtrasAt(index).Reset();
}

void TweenService::ReleaseDead() {
    assert(busy_ == 0);
    std::size_t kept = 0;
    for (const ActiveEntry& entry : active_) {
        if (entry.state->live) {
            active_[kept++] = entry;
        } else {
            ExtrasAt(entry.state->index).Reset();
            free_.push_back(entry.state->index);
        }
    }
    active_.resize(kept);
    deadCount_ = 0;
}

// ---- Pool access -----------------------------------------------------------------------------

TweenService::Record& TweenService::RecordAt(std::uint32_t index) {
    return chunks_[index / kChunkSize]->records[index % kChunkSize];
}

TweenService::State& TweenService::StateAt(std::uint32_t index) {
    return chunks_[index / kChunkSize]->states[index % kChunkSize];
}

TweenService::Extras& TweenService::ExtrasAt(std::uint32_t index) {
    return chunks_[index / kChunkSize]->extras[index % kChunkSize];
}

TweenService::Record* TweenService::Find(const Tween& handle) {
    if (handle.generation_ == 0 || handle.index_ >= static_cast<std::uint32_t>(Capacity())) return nullptr;
    const State& c = StateAt(handle.index_);
    return c.live && c.generation == handle.generation_ ? &RecordAt(handle.index_) : nullptr;
}

// ---- Handle ----------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto* r = service_ ? service_->Find(*this) : nullptr) {
        r->ease = ease;
        service_->StateAt(index_).overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* r = service_ ? service_->Find(*this) : nullptr) {
        if (!service_->StateAt(index_).started) r->elapsed = -static_cast<double>(std::max(0.0f, seconds));
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* r = service_ ? service_->Find(*this) : nullptr) {
        TweenService::State& c = service_->StateAt(index_);
        c.loops = loops < 0 ? -1 : std::max(1, loops);
        c.loopType = type;
        RefreshSimple(*r, c);
    }
    return *this;
}

Tween& Tween::SetUpdate(TimeMode mode) {
    if (auto* r = service_ ? service_->Find(*this) : nullptr) r->timeMode = mode;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (service_ && service_->Find(*this)) {
        if (!service_->StateAt(index_).started) service_->ExtrasAt(index_).relative = relative;
    }
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (auto* r = service_ ? service_->Find(*this) : nullptr) {
        TweenService::State& c = service_->StateAt(index_);
        c.hasOnUpdate = static_cast<bool>(callback);
        RefreshSimple(*r, c);
        service_->ExtrasAt(index_).onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (service_ && service_->Find(*this)) service_->ExtrasAt(index_).onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetId(const void* key) {
    if (service_ && service_->Find(*this)) service_->StateAt(index_).key = key;
    return *this;
}

Tween& Tween::SetOwner(ObjectId owner) {
    if (auto* r = service_ ? service_->Find(*this) : nullptr) {
        TweenService::State& c = service_->StateAt(index_);
        c.owner = owner;
        r->owned = static_cast<bool>(owner);
        RefreshSimple(*r, c);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* r = service_ ? service_->Find(*this) : nullptr) {
        TweenService::BusyScope busy(*service_, complete);
        service_->KillRecord(index_, *r, complete);
    }
}

bool Tween::IsActive() const { return service_ && service_->Find(*this) != nullptr; }

}  // namespace engine
