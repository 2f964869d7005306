#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <vector>

#include "engine/detail/EngineState.h"

namespace engine {

namespace {
// Slack on due times, so that a wait whose end equals a frame's accumulated time up to
// rounding is due on that frame.
constexpr double kDueTolerance = 1e-9;  // s
}  // namespace

// Resumes the routine's innermost coroutine until it waits, ends or is stopped. Awaiting a
// child and a child's end both come back here, so nesting never deepens the native stack.
// The usual case, one resume up to the next wait, stays inline; the rest is ContinueRun.
inline void RoutineScheduler::Run(RoutineHandle id) {
    ++runDepth_;
    Slot& slot = slots_[id.index];
    slot.wait = RoutineWait::None;  // also marks it as on the call stack
    Routine::Handle current = slot.current;  // not const: libc++ 13's resume() is non-const
    current.resume();
    Slot& after = slots_[id.index];  // re-read: a routine started meanwhile may grow slots_
    if (after.wait != RoutineWait::None && !after.stopRequested) [[likely]] {
        --runDepth_;
        return;
    }
    ContinueRun(id, current);
}

void RoutineScheduler::ContinueRun(RoutineHandle id, Routine::Handle current) {
    for (;;) {
        Slot& slot = slots_[id.index];
        if (slot.stopRequested) break;
        if (slot.wait != RoutineWait::None) {
            --runDepth_;
            return;
        }
        if (current.done()) {
            Routine::Handle parent = current.promise().parent_;
            if (!parent) break;
            slot.current = parent;  // the parent destroys the finished child when it continues
        }
        // Otherwise the coroutine awaited a child, which EnterChild made current.
        current = slot.current;
        current.resume();
    }
    --runDepth_;
    Destroy(id);
}

RoutineScheduler::~RoutineScheduler() {
    resuming_ = true;  // skips compacting the order list after every destroy
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].live) Destroy({i, slots_[i].generation});
    detail::EngineState& s = detail::State();
    if (s.routines == this) s.routines = nullptr;
}

RoutineScheduler* RoutineScheduler::Current() { return detail::State().routines; }

void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) { detail::State().routines = scheduler; }

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectId owner) {
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) return {};
    if (owner && !ObjectRegistry::Resolve(owner)) {
        coroutine.destroy();
        return {};
    }
    const RoutineHandle id = Allocate();
    Slot& slot = slots_[id.index];
    slot.root = coroutine;
    slot.current = coroutine;
    slot.owner = owner;
    slot.live = true;
    slot.startOrder = ++starts_;
    coroutine.promise().scheduler_ = this;
    coroutine.promise().slot_ = id.index;
    order_.push_back({id, slot.startOrder});
    ++running_;
    Run(id);
    return IsLive(id) ? id : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    if (!IsLive(routine)) return;
    Slot& slot = slots_[routine.index];
    if (slot.wait == RoutineWait::None)  // on the call stack
        RequestStop(slot);
    else
        Destroy(routine);
}

void RoutineScheduler::StopAll(ObjectId owner) {
    if (!owner) return;
    const std::size_t count = slots_.size();  // routines started by destructors meanwhile are kept
    for (std::uint32_t i = 0; i < count; ++i) {
        const Slot& slot = slots_[i];
        if (slot.live && slot.owner == owner) Stop({i, slot.generation});
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    return IsLive(routine) && !slots_[routine.index].stopRequested;
}

void RoutineScheduler::SetTime(double gameTime, double realTime, std::uint64_t frame) {
    gameTime_ = gameTime;
    realTime_ = realTime;
    frame_ = frame;
}

void RoutineScheduler::Resume(double gameTime, double realTime, std::uint64_t frame) {
    if (resuming_ || runDepth_ > 0) return;
    SetTime(gameTime, realTime, frame);
    resuming_ = true;
    ++pass_;
    ResumeNextFrameWaits(frame);
    ResumeTimedWaits();
    resuming_ = false;
    RemoveEnded();
}

bool RoutineScheduler::EveryOwnerAlive() {
    const std::uint64_t deaths = ObjectRegistry::DeathCount();
    if (deaths == deathsSeen_) return true;
    for (const Slot& slot : slots_)
        if (slot.live && !OwnerAlive(slot)) return false;
    deathsSeen_ = deaths;
    return true;
}

// The first pass: the routines waiting for the next frame (those that began waiting in an
// earlier frame, outside this Resume), in start order. It also ends every routine whose owner
// has died, when it reaches it in start order: while no object dies only the next-frame list
// needs visiting; from the first death on, the rest of the pass walks every routine.
void RoutineScheduler::ResumeNextFrameWaits(std::uint64_t frame) {
    // What starts during the pass lies past this bound; it began its wait in this call anyway.
    const std::size_t started = order_.size();
    if (!EveryOwnerAlive()) {
        ResumeInStartOrder(0, started, frame);
        return;
    }
    // The list does not change during a Resume (see waiting_), so plain pointers walk it.
    const std::vector<Entry>& waiting = waiting_[static_cast<int>(RoutineWait::NextFrame)];
    const Entry* const begin = waiting.data();
    const Entry* const end = begin + waiting.size();
    const std::uint64_t deaths = deathsSeen_;
    const Entry* entry = begin;
    for (; entry != end; ++entry) {
        // The one check that covers an owner's death anywhere in the pass so far.
        if (ObjectRegistry::DeathCount() != deaths) [[unlikely]]
            break;
        const std::uint32_t index = entry->id.index;
        Slot& slot = slots_[index];  // re-read: a routine started meanwhile may grow slots_
        // A next-frame wait always sits in the next-frame list, so this is also Holds().
        if (slot.generation != entry->id.generation || !NextFrameDue(slot, frame)) continue;
        // Run, without the depth count: Resume is already refused while resuming_ is set.
        slot.wait = RoutineWait::None;
        Routine::Handle current = slot.current;
        current.resume();
        const Slot& after = slots_[index];
        if (after.wait != RoutineWait::None && !after.stopRequested) [[likely]]
            continue;
        ++runDepth_;
        ContinueRun(entry->id, current);
    }
    // The start order of the last routine visited.
    const std::uint64_t visitedUpTo = entry == begin ? 0 : (entry - 1)->startOrder;
    if (ObjectRegistry::DeathCount() == deathsSeen_) return;
    // An object died during the pass: go on over every routine started after the last one
    // visited, as a pass over all of them would from there.
    const auto from = std::upper_bound(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(started),
                                       visitedUpTo,
                                       [](std::uint64_t order, const Entry& e) { return order < e.startOrder; });
    ResumeInStartOrder(static_cast<std::size_t>(from - order_.begin()), started, frame);
}

void RoutineScheduler::ResumeInStartOrder(std::size_t from, std::size_t to, std::uint64_t frame) {
    // Index loop: order_ may grow (never shrink) meanwhile.
    for (std::size_t i = from; i < to; ++i) {
        const RoutineHandle id = order_[i].id;
        if (!IsLive(id)) continue;
        const Slot& slot = slots_[id.index];
        if (!OwnerAlive(slot)) {
            Destroy(id);
            continue;
        }
        if (NextFrameDue(slot, frame)) Run(id);
    }
}

// The second pass: the timed waits that are due, both clocks' lists walked together in start
// order. A clock's list is skipped while none of its waits can be due.
void RoutineScheduler::ResumeTimedWaits() {
    constexpr int kGame = static_cast<int>(RoutineWait::GameSeconds);
    constexpr int kReal = static_cast<int>(RoutineWait::RealSeconds);
    const bool game = !waiting_[kGame].empty() && gameTime_ >= earliestDue_[kGame] - kDueTolerance;
    const bool real = !waiting_[kReal].empty() && realTime_ >= earliestDue_[kReal] - kDueTolerance;
    if (!game && !real) return;
    const std::vector<Entry>& games = waiting_[kGame];
    const std::vector<Entry>& reals = waiting_[kReal];
    const std::size_t gameCount = game ? games.size() : 0;
    const std::size_t realCount = real ? reals.size() : 0;
    double nextDue[kWaitKinds] = {kNever, kNever, kNever, kNever};
    std::size_t g = 0;
    std::size_t r = 0;
    while (g < gameCount || r < realCount) {
        const bool takeGame = r >= realCount || (g < gameCount && games[g].startOrder < reals[r].startOrder);
        const Entry entry = takeGame ? games[g++] : reals[r++];
        const RoutineWait clock = takeGame ? RoutineWait::GameSeconds : RoutineWait::RealSeconds;
        ResumeIfDue(entry, clock, takeGame ? gameTime_ : realTime_);
        // Still waiting on this clock (again, or not yet due): it bounds the list's next due time.
        if (Holds(entry, clock)) {
            double& next = nextDue[static_cast<int>(clock)];
            next = std::min(next, slots_[entry.id.index].due);
        }
    }
    if (game) earliestDue_[kGame] = nextDue[kGame];
    if (real) earliestDue_[kReal] = nextDue[kReal];
}

void RoutineScheduler::ResumeIfDue(const Entry& entry, RoutineWait clock, double now) {
    if (!Holds(entry, clock)) return;
    const Slot& slot = slots_[entry.id.index];
    if (slot.wait != clock || slot.waitPass == pass_) return;
    if (!(now >= slot.due - kDueTolerance)) return;
    if (OwnerAlive(slot))
        Run(entry.id);
    else
        Destroy(entry.id);
}

// The routine begins waiting on another kind of wait than its list's: an entry in that wait's
// list, in start order (at once outside a Resume, after it otherwise). The old entry is left
// behind and dropped when the lists are next cleaned up.
void RoutineScheduler::Enqueue(std::uint32_t index, Slot& slot) {
    const RoutineWait kind = slot.wait;
    const int k = static_cast<int>(kind);
    slot.queue = kind;
    const Entry entry{{index, slot.generation}, slot.startOrder};
    if (resuming_) {
        joining_[k].push_back(entry);
        joiningEarliestDue_[k] = std::min(joiningEarliestDue_[k], slot.due);
        movedDuringResume_ = true;
        return;
    }
    std::vector<Entry>& waiting = waiting_[k];
    auto at = waiting.end();  // nearly always the end: the routine just started
    while (at != waiting.begin() && (at - 1)->startOrder > entry.startOrder) --at;
    waiting.insert(at, entry);
    earliestDue_[k] = std::min(earliestDue_[k], slot.due);
}

void RoutineScheduler::EnterChild(Routine::Handle parent, Routine::Handle child) {
    Routine::promise_type& parentPromise = parent.promise();
    Routine::promise_type& childPromise = child.promise();
    childPromise.scheduler_ = parentPromise.scheduler_;
    childPromise.slot_ = parentPromise.slot_;
    childPromise.parent_ = parent;
    parentPromise.scheduler_->slots_[parentPromise.slot_].current = child;
}

void RoutineScheduler::Fail(Routine::Handle routine) {
    Routine::promise_type& promise = routine.promise();
    if (promise.scheduler_) promise.scheduler_->RequestStop(promise.scheduler_->slots_[promise.slot_]);
}

RoutineHandle RoutineScheduler::Allocate() {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        freeSlots_.reserve(slots_.size());
    }
    return {index, slots_[index].generation};
}

void RoutineScheduler::RequestStop(Slot& slot) {
    if (slot.stopRequested) return;
    slot.stopRequested = true;
    --running_;
}

void RoutineScheduler::Destroy(RoutineHandle id) {
    Slot& slot = slots_[id.index];
    Routine::Handle root = slot.root;
    if (!slot.stopRequested) --running_;
    std::uint32_t generation = slot.generation + 1;
    if (generation == 0) generation = 1;  // a live handle never reads as empty
    slot = Slot{};
    slot.generation = generation;
    freeSlots_.push_back(id.index);
    ++endedInOrder_;
    root.destroy();  // runs the locals' destructors, which may start or stop routines
    if (!resuming_) RemoveEnded();
}

void RoutineScheduler::RemoveEnded() {
    if (endedInOrder_ == 0 && !movedDuringResume_) return;
    if (endedInOrder_ > 0) std::erase_if(order_, [this](const Entry& e) { return !IsLive(e.id); });
    for (int k = 1; k < kWaitKinds; ++k) {
        const auto kind = static_cast<RoutineWait>(k);
        std::erase_if(waiting_[k], [this, kind](const Entry& e) { return !Holds(e, kind); });
        MergeJoining(kind);
    }
    endedInOrder_ = 0;
    movedDuringResume_ = false;
}

// Merges the waits begun during the Resume into their list, keeping start order, in place:
// the lists keep their capacity, so this allocates only when they grow.
void RoutineScheduler::MergeJoining(RoutineWait kind) {
    const int k = static_cast<int>(kind);
    std::vector<Entry>& joining = joining_[k];
    if (joining.empty()) return;
    std::erase_if(joining, [this, kind](const Entry& e) { return !Holds(e, kind); });
    auto byStart = [](const Entry& a, const Entry& b) { return a.startOrder < b.startOrder; };
    std::sort(joining.begin(), joining.end(), byStart);
    std::vector<Entry>& waiting = waiting_[k];
    std::size_t kept = waiting.size();
    std::size_t added = joining.size();
    waiting.resize(kept + added);
    for (std::size_t to = kept + added; added > 0;) {
        if (kept > 0 && waiting[kept - 1].startOrder > joining[added - 1].startOrder)
            waiting[--to] = waiting[--kept];
        else
            waiting[--to] = joining[--added];
    }
    joining.clear();
    earliestDue_[k] = std::min(earliestDue_[k], joiningEarliestDue_[k]);
    joiningEarliestDue_[k] = kNever;
}

}  // namespace engine
