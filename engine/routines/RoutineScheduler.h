#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/Waits.h"

namespace engine {

// Names one started routine: a slot index and the slot's generation, so a handle to a routine
// that has ended reads as not running instead of reaching a newer one. Zero means none.
struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool operator==(const RoutineHandle&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

// Runs frame routines. The engine owns one, makes it Current(), calls SetTime at the start of
// each frame and Resume in the frame's routine step.
//
// Resume first continues the routines waiting for the next frame (those that began waiting in
// an earlier frame), then the timed waits that are due, each group in start order. A wait of
// N seconds begun at time t is due when now >= t + N - 1e-9. A wait begun during a Resume is
// never due in that same Resume, so no routine runs twice per call. Routines may start and stop
// routines (themselves included) at any time; stopping a routine that is running right now
// takes effect when it next suspends. Stopping destroys the coroutine frame, so its locals'
// destructors run. A routine whose owner has died is destroyed without being resumed.
// Resuming allocates nothing; Start allocates the coroutine frame.
//
// Waiting routines are kept in one list per kind of wait, each in start order, so that a
// Resume visits only the routines waiting for the next frame, and a clock's list only when
// one of its waits may be due. Routines whose owner died are found without a scan as long as
// no object has died since the last check; otherwise the next-frame pass falls back to
// walking every routine in start order, ending those whose owner is gone as it reaches them.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    // Destroys every routine still running. Must not be called from inside one.
    ~RoutineScheduler();

    // The engine's scheduler (its own, unless SetCurrent put another), or nullptr when the
    // one set is gone.
    static RoutineScheduler* Current();
    static void SetCurrent(RoutineScheduler* scheduler);

    // Runs the routine at once up to its first wait. Returns an empty handle if it ended there
    // (or had nothing to run, or its owner is already dead).
    RoutineHandle Start(Routine routine, ObjectId owner = {});
    // Stops the routine; does nothing if it has already ended.
    void Stop(RoutineHandle routine);
    // Stops every routine started with this owner. An empty id stops nothing.
    void StopAll(ObjectId owner);

    bool IsRunning(RoutineHandle routine) const;
    int RunningCount() const { return running_; }

    // The clocks that waits begun from now on measure from. Resume sets them too.
    void SetTime(double gameTime, double realTime, std::uint64_t frame);
    // The frame's routine step (see the class comment). Ignored when called from a routine.
    void Resume(double gameTime, double realTime, std::uint64_t frame);

private:
    friend class Routine;
    friend struct WaitForNextFrame;
    friend struct WaitForSeconds;
    friend struct WaitForSecondsRealtime;

    // What a Resume reads comes first, within one cache line.
    struct alignas(64) Slot {
        Routine::Handle current;      // the innermost awaited routine, the one to resume
        double due = 0.0;             // s, on the wait's clock
        std::uint64_t waitFrame = 0;  // frame in which a next-frame wait began
        std::uint64_t waitPass = 0;   // timed waits: Resume call in which it began (0: outside Resume)
        std::uint32_t generation = 1;
        // None while the routine is on the call stack (and while the slot is free).
        RoutineWait wait = RoutineWait::None;
        RoutineWait queue = RoutineWait::None;  // the wait list holding its entry
        bool live = false;
        bool stopRequested = false;  // stop once it suspends
        Routine::Handle root;        // owned: the routine given to Start
        ObjectId owner;
        std::uint64_t startOrder = 0;  // counts Starts: smaller started earlier
    };

    // An entry of a routine list, with the routine's start order so that lists can be merged.
    struct Entry {
        RoutineHandle id;
        std::uint64_t startOrder = 0;
    };

    static constexpr int kWaitKinds = 4;  // indexed by RoutineWait; None's list stays empty
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    // Called by the waits' await_suspend: records the wait, and moves the routine to that
    // wait's list unless it is in it already.
    static void BeginWait(Routine::Handle routine, RoutineWait wait, double seconds) {
        Routine::promise_type& promise = routine.promise();
        RoutineScheduler& self = *promise.scheduler_;
        Slot& slot = self.slots_[promise.slot_];
        slot.current = routine;
        slot.wait = wait;
        slot.waitFrame = self.frame_;
        slot.waitPass = self.resuming_ ? self.pass_ : 0;
        if (wait == RoutineWait::GameSeconds) slot.due = self.gameTime_ + seconds;
        if (wait == RoutineWait::RealSeconds) slot.due = self.realTime_ + seconds;  // unread otherwise
        if (slot.queue != wait) self.Enqueue(promise.slot_, slot);
    }
    // BeginWait for the next frame, the wait a routine begins most often. A next-frame wait
    // needs no pass number: it is due once the frame number has grown, and a Resume runs with
    // one frame number throughout, so a wait begun during it is never due in it.
    static void BeginNextFrameWait(Routine::Handle routine) {
        Routine::promise_type& promise = routine.promise();
        RoutineScheduler& self = *promise.scheduler_;
        Slot& slot = self.slots_[promise.slot_];
        slot.current = routine;
        slot.wait = RoutineWait::NextFrame;
        slot.waitFrame = self.frame_;
        if (slot.queue != RoutineWait::NextFrame) [[unlikely]]
            self.Enqueue(promise.slot_, slot);
    }
    static void EnterChild(Routine::Handle parent, Routine::Handle child);
    static void Fail(Routine::Handle routine);

    bool IsLive(RoutineHandle routine) const {
        return routine.index < slots_.size() && slots_[routine.index].live &&
               slots_[routine.index].generation == routine.generation;
    }
    // The entry still stands for a routine waiting in list `kind` (a free slot's queue is None).
    bool Holds(const Entry& entry, RoutineWait kind) const {
        const Slot& slot = slots_[entry.id.index];
        return slot.generation == entry.id.generation && slot.queue == kind;
    }
    bool OwnerAlive(const Slot& slot) const { return !slot.owner || ObjectRegistry::Resolve(slot.owner); }
    // True when no routine's owner has died; remembers the answer until an object dies.
    bool EveryOwnerAlive();
    RoutineHandle Allocate();
    void Enqueue(std::uint32_t index, Slot& slot);
    void ResumeNextFrameWaits(std::uint64_t frame);
    // The next-frame pass over every routine in start order, from order_[from] up to order_[to].
    void ResumeInStartOrder(std::size_t from, std::size_t to, std::uint64_t frame);
    void ResumeTimedWaits();
    void ResumeIfDue(const Entry& entry, RoutineWait clock, double now);
    void Run(RoutineHandle routine);
    // Due in the next-frame pass of `frame`.
    static bool NextFrameDue(const Slot& slot, std::uint64_t frame) {
        return slot.wait == RoutineWait::NextFrame && slot.waitFrame < frame;
    }
    void ContinueRun(RoutineHandle routine, Routine::Handle current);
    void RequestStop(Slot& slot);
    void Destroy(RoutineHandle routine);
    void RemoveEnded();
    void MergeJoining(RoutineWait kind);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;  // capacity kept at slots_.size(): freeing never allocates
    std::vector<Entry> order_;              // start order; ended entries are dropped after a Resume
    // Per kind of wait, the routines waiting for it, in start order. Not changed during a
    // Resume: waits begun then go to joining_ and are merged in after it.
    std::vector<Entry> waiting_[kWaitKinds];
    std::vector<Entry> joining_[kWaitKinds];
    // Per clock, no wait in its list is due before this (s); a lower bound, tightened when the
    // list is walked.
    double earliestDue_[kWaitKinds] = {kNever, kNever, kNever, kNever};
    double joiningEarliestDue_[kWaitKinds] = {kNever, kNever, kNever, kNever};
    std::uint64_t starts_ = 0;
    std::uint64_t deathsSeen_ = 0;  // ObjectRegistry::DeathCount() when every owner was last alive
    int running_ = 0;
    int endedInOrder_ = 0;
    bool movedDuringResume_ = false;  // some routine changed lists during the Resume
    int runDepth_ = 0;  // routines on the call stack
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    std::uint64_t frame_ = 0;
    std::uint64_t pass_ = 0;  // counts Resume calls
    bool resuming_ = false;
};

}  // namespace engine

#if ENGINE_ROUTINE_WAIT_INLINE
inline void engine::WaitForNextFrame::await_suspend(Routine::Handle routine) const noexcept {
    RoutineScheduler::BeginNextFrameWait(routine);
}
#endif
