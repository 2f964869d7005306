#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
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

    struct Slot {
        Routine::Handle root;      // owned: the routine given to Start
        Routine::Handle current;   // the innermost awaited routine, the one to resume
        ObjectId owner;
        double due = 0.0;          // s, on the wait's clock
        std::uint64_t waitFrame = 0;  // frame in which a next-frame wait began
        std::uint64_t waitPass = 0;   // Resume call in which the wait began (0: outside Resume)
        std::uint32_t generation = 1;
        RoutineWait wait = RoutineWait::None;
        bool live = false;
        bool running = false;        // on the call stack right now
        bool stopRequested = false;  // stop once it suspends
    };

    static void BeginWait(Routine::Handle routine, RoutineWait wait, double seconds);
    static void EnterChild(Routine::Handle parent, Routine::Handle child);
    static void Fail(Routine::Handle routine);

    bool IsLive(RoutineHandle routine) const {
        return routine.index < slots_.size() && slots_[routine.index].live &&
               slots_[routine.index].generation == routine.generation;
    }
    static bool IsTimed(RoutineWait wait) {
        return wait == RoutineWait::GameSeconds || wait == RoutineWait::RealSeconds;
    }
    bool OwnerAlive(const Slot& slot) const { return !slot.owner || ObjectRegistry::Resolve(slot.owner); }
    RoutineHandle Allocate();
    void Run(RoutineHandle routine);
    void RequestStop(Slot& slot);
    void Destroy(RoutineHandle routine);
    void RemoveEnded();

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;  // capacity kept at slots_.size(): freeing never allocates
    std::vector<RoutineHandle> order_;      // start order; ended entries are dropped after a Resume
    int running_ = 0;
    int endedInOrder_ = 0;
    int timedWaits_ = 0;  // routines suspended in a timed wait
    int runDepth_ = 0;  // routines on the call stack
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    std::uint64_t frame_ = 0;
    std::uint64_t pass_ = 0;  // counts Resume calls
    bool resuming_ = false;

};

}  // namespace engine
