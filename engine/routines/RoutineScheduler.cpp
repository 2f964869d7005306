#include "engine/routines/RoutineScheduler.h"

#include <vector>

#include "engine/detail/EngineState.h"

namespace engine {

namespace {
// Slack on due times, so that a wait whose end equals a frame's accumulated time up to
// rounding is due on that frame.
constexpr double kDueTolerance = 1e-9;  // s
}  // namespace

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
    coroutine.promise().scheduler_ = this;
    coroutine.promise().slot_ = id.index;
    order_.push_back(id);
    ++running_;
    Run(id);
    return IsLive(id) ? id : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    if (!IsLive(routine)) return;
    Slot& slot = slots_[routine.index];
    if (slot.running)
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

    // Index loops re-read order_: routines started meanwhile append to it. Each pass stops at
    // the size it began with; what starts later began its wait in this call anyway.
    // The first pass also ends every routine whose owner has died.
    const std::size_t waitingForFrame = order_.size();
    for (std::size_t i = 0; i < waitingForFrame; ++i) {
        const RoutineHandle id = order_[i];
        if (!IsLive(id)) continue;
        const Slot& slot = slots_[id.index];
        if (!OwnerAlive(slot)) {
            Destroy(id);
            continue;
        }
        if (slot.wait == RoutineWait::NextFrame && slot.waitFrame < frame && slot.waitPass != pass_) Run(id);
    }

    // Nothing waits on a clock (the usual case for per-frame routines): the pass would only skip.
    const std::size_t waitingForTime = timedWaits_ > 0 ? order_.size() : 0;
    for (std::size_t i = 0; i < waitingForTime; ++i) {
        const RoutineHandle id = order_[i];
        if (!IsLive(id)) continue;
        const Slot& slot = slots_[id.index];
        if (slot.waitPass == pass_) continue;
        const bool due = (slot.wait == RoutineWait::GameSeconds && gameTime_ >= slot.due - kDueTolerance) ||
                         (slot.wait == RoutineWait::RealSeconds && realTime_ >= slot.due - kDueTolerance);
        if (!due) continue;
        if (OwnerAlive(slot))
            Run(id);
        else
            Destroy(id);
    }

    resuming_ = false;
    RemoveEnded();
}

void RoutineScheduler::BeginWait(Routine::Handle routine, RoutineWait wait, double seconds) {
    Routine::promise_type& promise = routine.promise();
    RoutineScheduler& self = *promise.scheduler_;
    Slot& slot = self.slots_[promise.slot_];
    slot.current = routine;
    slot.wait = wait;
    slot.waitFrame = self.frame_;
    slot.waitPass = self.resuming_ ? self.pass_ : 0;
    if (IsTimed(wait)) ++self.timedWaits_;
    slot.due = wait == RoutineWait::GameSeconds   ? self.gameTime_ + seconds
               : wait == RoutineWait::RealSeconds ? self.realTime_ + seconds
                                                  : 0.0;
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

// Resumes the routine's innermost coroutine until it waits, ends or is stopped. Awaiting a
// child and a child's end both come back here, so nesting never deepens the native stack.
void RoutineScheduler::Run(RoutineHandle id) {
    ++runDepth_;
    slots_[id.index].running = true;
    if (IsTimed(slots_[id.index].wait)) --timedWaits_;
    slots_[id.index].wait = RoutineWait::None;
    for (;;) {
        Routine::Handle current = slots_[id.index].current;
        current.resume();
        Slot& slot = slots_[id.index];  // re-read: a routine started meanwhile may grow slots_
        if (slot.stopRequested) break;
        if (slot.wait != RoutineWait::None) {
            slot.running = false;
            --runDepth_;
            return;
        }
        if (current.done()) {
            Routine::Handle parent = current.promise().parent_;
            if (!parent) break;
            slot.current = parent;  // the parent destroys the finished child when it continues
        }
        // Otherwise the coroutine awaited a child, which EnterChild made current.
    }
    slots_[id.index].running = false;
    --runDepth_;
    Destroy(id);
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
    if (IsTimed(slot.wait)) --timedWaits_;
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
    if (endedInOrder_ == 0) return;
    std::erase_if(order_, [this](RoutineHandle id) { return !IsLive(id); });
    endedInOrder_ = 0;
}

}  // namespace engine
