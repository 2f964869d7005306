/*
 * Drives a coroutine scheduler by hand, frame by frame, and checks when and in what order routines
 * resume. Start runs a routine up to its first wait; each later step first resumes next-frame
 * waits and then timed ones, both in start order. Most routines here write to a shared Journal or
 * a counter, and tests compare the text gathered since the last look. Other tests count live
 * objects to prove that a routine's locals are destroyed when it is stopped, loses its owner,
 * throws or goes down with the scheduler. The clocks are plain numbers, so no test waits for real
 * time.
 */
#include "engine/routines/RoutineScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;
using engine::RoutineScheduler;
using engine::WaitForNextFrame;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    // Joins the lines with spaces and empties the list, so each expectation covers just what
    // happened since the previous call.
    std::string Take() {
        std::string text;
        for (const auto& line : lines) text += (text.empty() ? "" : " ") + line;
        lines.clear();
        return text;
    }
};

// Counts live instances; a routine's locals must be destroyed however it ends.
struct LiveToken {
    explicit LiveToken(int* live) : live_(live) { ++*live_; }
    ~LiveToken() { --*live_; }
    // A copy would lower the count on destruction without having raised it.
    LiveToken(const LiveToken&) = delete;
    LiveToken& operator=(const LiveToken&) = delete;
    int* live_;
};

// Adds nothing to the engine object: tests need its id and a lifetime they control.
struct Owner : engine::Object {};

// Steps frames like the engine: a frame begins (SetTime), game code may start routines, then
// the routine step resumes them.
class RoutineSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Routines that start or stop others find the scheduler through Current, so it must be set
        // before any of them runs.
        RoutineScheduler::SetCurrent(&scheduler);
        scheduler.SetTime(0.0, 0.0, 0);
    }
    void TearDown() override { RoutineScheduler::SetCurrent(nullptr); }

    // Only game time is scaled. With a scale of 0 it stands still while real time and the frame
    // number go on.
    void BeginFrame(double dt, double timeScale = 1.0) {
        ++frame;
        gameTime += dt * timeScale;
        realTime += dt;
        scheduler.SetTime(gameTime, realTime, frame);
    }
    // Kept apart from BeginFrame so that a test can start routines in between, as game code does.
    void ResumeRoutines() { scheduler.Resume(gameTime, realTime, frame); }
    void Step(double dt = 0.02, double timeScale = 1.0) {
        BeginFrame(dt, timeScale);
        ResumeRoutines();
    }

    // State the routines point at; declared before the scheduler so it outlives their frames.
    Journal journal;
    int live = 0;
    double gameTime = 0.0;
    double realTime = 0.0;
    std::uint64_t frame = 0;
    RoutineScheduler scheduler;
};

// The count is one for the start plus one for each resume, so it tells exactly how often the
// routine ran.
Routine CountFrames(int* count) {
    for (;;) {
        ++*count;
        co_await WaitForNextFrame{};
    }
}

TEST_F(RoutineSchedulerTest, NextFrameWaitResumesInTheNextFrameOnly) {
    int count = 0;
    scheduler.Start(CountFrames(&count));
    EXPECT_EQ(count, 1) << "starting runs up to the first wait";
    // This step still belongs to frame 0, in which the wait began, so the routine must not move.
    ResumeRoutines();
    EXPECT_EQ(count, 1) << "the wait began in this frame";
    for (int i = 2; i <= 5; ++i) {
        Step();
        EXPECT_EQ(count, i);
    }

    int lateCount = 0;
    // Splits the frame to start a routine before the routine step. The older routine goes on to 6,
    // while the new one has waited only since this same frame and stays at 1.
    BeginFrame(0.02);
    scheduler.Start(CountFrames(&lateCount));  // started from an Update
    ResumeRoutines();
    EXPECT_EQ(lateCount, 1);
    EXPECT_EQ(count, 6);
    Step();
    EXPECT_EQ(lateCount, 2);
}

// --- Timed waits ---------------------------------------------------------------------------

enum class Clock { Game, Real };

// The frame number comes through a pointer because it has to be read after the wait; a value would
// hold the number from the start. Both pointers must outlive the routine.
Routine WaitOnce(Clock clock, float seconds, const std::uint64_t* frame, std::int64_t* resumedAt) {
    if (clock == Clock::Game)
        co_await WaitForSeconds{seconds};
    else
        co_await WaitForSecondsRealtime{seconds};
    *resumedAt = static_cast<std::int64_t>(*frame);
}

struct TimedCase {
    const char* name;
    Clock clock;
    float seconds;
    double dt;
    double timeScale;
    std::int64_t resumedAt;  // frame of the routine step that resumes it; -1: not within 400 frames
};

const TimedCase kTimedCases[] = {
    {"OneSecondAt25msIs40Frames", Clock::Game, 1.0f, 0.025, 1.0, 40},
    {"RealOneSecondAt25msIs40Frames", Clock::Real, 1.0f, 0.025, 1.0, 40},
    {"FloatSecondsLandOnTheirDecimalFrame", Clock::Game, 0.2f, 0.05, 1.0, 4},
    {"FloatRealSecondsLandOnTheirDecimalFrame", Clock::Real, 0.35f, 0.05, 1.0, 7},
    {"SixtiethsAddUpToOneSecond", Clock::Game, 1.0f, 1.0 / 60.0, 1.0, 60},
    {"HalfTimeScaleTakesTwiceTheFrames", Clock::Game, 0.5f, 1.0 / 60.0, 0.5, 60},
    {"RealTimeRunsWhileGameTimeIsFrozen", Clock::Real, 0.2f, 0.025, 0.0, 8},
    {"GameTimeWaitsWhileFrozen", Clock::Game, 0.2f, 0.025, 0.0, -1},
    {"RealTimeIgnoresTimeScale", Clock::Real, 0.5f, 0.05, 3.0, 10},
    {"ZeroSecondsIsDueInTheStartingFrame", Clock::Game, 0.0f, 0.02, 1.0, 0},
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages.
void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.name; }

class TimedWaitTest : public RoutineSchedulerTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedWaitTest, ResumesOnTheExpectedFrame) {
    const TimedCase& c = GetParam();
    std::int64_t resumedAt = -1;
    scheduler.Start(WaitOnce(c.clock, c.seconds, &frame, &resumedAt));
    // The step of the starting frame itself, where a wait of zero seconds is already due. Without
    // it that case would resume at frame 1.
    ResumeRoutines();
    while (resumedAt < 0 && frame < 400) Step(c.dt, c.timeScale);
    EXPECT_EQ(resumedAt, c.resumedAt);
}

// The names become part of the test names, so they must be unique and may hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Waits, TimedWaitTest, ::testing::ValuesIn(kTimedCases),
                         [](const auto& info) { return std::string(info.param.name); });

Routine WaitThenLog(bool nextFrame, const char* name, Journal* journal) {
    if (nextFrame)
        co_await WaitForNextFrame{};
    else
        co_await WaitForSeconds{0.02};
    journal->Add(name);
}

// Start order is t1 n1 t2 n2. The next-frame pass takes n1 and n2, then the timed pass takes t1
// and t2.
TEST_F(RoutineSchedulerTest, NextFrameWaitsRunBeforeTimedWaitsEachInStartOrder) {
    scheduler.Start(WaitThenLog(false, "t1", &journal));
    scheduler.Start(WaitThenLog(true, "n1", &journal));
    scheduler.Start(WaitThenLog(false, "t2", &journal));
    scheduler.Start(WaitThenLog(true, "n2", &journal));
    Step(0.02);
    EXPECT_EQ(journal.Take(), "n1 n2 t1 t2");
    EXPECT_EQ(scheduler.RunningCount(), 0);
}

Routine WaitAgainAtOnce(Journal* journal) {
    for (int i = 0; i < 3; ++i) {
        co_await WaitForNextFrame{};
        journal->Add("frame");
        co_await WaitForSeconds{0.0};  // due at once, but not again in this routine step
        journal->Add("zero");
    }
}

// Step one resumes the next-frame wait, and the zero wait begun there is due at once but has to
// sit out the timed pass of that step. Step two resumes it in the timed pass, where the next frame
// wait begins. Step three is then like step one.
TEST_F(RoutineSchedulerTest, RoutineWaitingAgainIsNotResumedTwiceInOneStep) {
    scheduler.Start(WaitAgainAtOnce(&journal));
    Step();
    EXPECT_EQ(journal.Take(), "frame");
    Step();
    EXPECT_EQ(journal.Take(), "zero") << "next-frame wait began in the previous step, timed wait due again";
    Step();
    EXPECT_EQ(journal.Take(), "frame");
}

// The step skips the timed pass when nothing waits on a clock, so the count of timed waits
// must survive stops, ends and routines started between steps.
TEST_F(RoutineSchedulerTest, TimedWaitsStayDueWhileOthersStopEndOrStart) {
    std::int64_t stopped = -1, real = -1, late = -1, last = -1;
    const engine::RoutineHandle stop = scheduler.Start(WaitOnce(Clock::Game, 0.04f, &frame, &stopped));
    scheduler.Start(WaitOnce(Clock::Real, 0.04f, &frame, &real));
    // Stopped before any step, so its timed wait must leave the count without taking the real-time
    // wait with it.
    scheduler.Stop(stop);
    Step(0.02);
    // Begins at game time 0.02 in frame 1, so it is due at 0.04 in frame 2, together with the
    // real-time wait from frame 0.
    scheduler.Start(WaitOnce(Clock::Game, 0.02f, &frame, &late));
    Step(0.02);
    EXPECT_EQ(stopped, -1);
    EXPECT_EQ(real, 2);
    EXPECT_EQ(late, 2);
    EXPECT_EQ(scheduler.RunningCount(), 0);
    // A step with no routines at all. The wait started after it must bring the timed pass back
    // into use: begun in frame 3, it is due in frame 4.
    Step(0.02);
    scheduler.Start(WaitOnce(Clock::Real, 0.02f, &frame, &last));
    Step(0.02);
    EXPECT_EQ(last, 4) << "a wait begun after every timed wait ended";
}

// --- Ending routines -------------------------------------------------------------------------

Routine HoldTokenForever(int* live) {
    // The loop below never ends, so this token goes away only when the routine's frame is
    // destroyed from outside.
    LiveToken token(live);
    for (;;) co_await WaitForNextFrame{};
}

// Holds one token of its own and one in the child, so a count of 2 means that both frames are
// alive.
Routine HoldTokenAndAwaitChild(int* live) {
    LiveToken token(live);
    co_await HoldTokenForever(live);
}

struct EndCase {
    const char* name;
    // The owner is passed as the unique_ptr itself so that a case can destroy it. The cases are
    // lambdas without captures, which convert to this plain function pointer.
    void (*end)(RoutineScheduler& scheduler, RoutineHandle routine, std::unique_ptr<Owner>& owner);
    bool needsStep;  // the routine ends in the next routine step
};

const EndCase kEndCases[] = {
    {"Stop", [](RoutineScheduler& s, RoutineHandle r, std::unique_ptr<Owner>&) { s.Stop(r); }, false},
    {"StopAllOfItsOwner", [](RoutineScheduler& s, RoutineHandle, std::unique_ptr<Owner>& o) { s.StopAll(o->GetId()); }, false},
    {"OwnerDies", [](RoutineScheduler&, RoutineHandle, std::unique_ptr<Owner>& o) { o.reset(); }, true},
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class RoutineEndTest : public RoutineSchedulerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEndTest, DestroysTheFramesOfTheRoutineAndItsChild) {
    auto owner = std::make_unique<Owner>();
    const RoutineHandle routine = scheduler.Start(HoldTokenAndAwaitChild(&live), owner->GetId());
    Step();
    ASSERT_EQ(live, 2);
    ASSERT_TRUE(scheduler.IsRunning(routine));

    GetParam().end(scheduler, routine, owner);
    // Owner death is noticed by the scheduler in its next step, whereas Stop and StopAll must have
    // destroyed both frames by the time they return.
    if (GetParam().needsStep) Step();
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(scheduler.IsRunning(routine));
    EXPECT_EQ(scheduler.RunningCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, RoutineEndTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoutineSchedulerLifetime, DestroyingTheSchedulerDestroysRoutinesAndClearsCurrent) {
    int live = 0;
    {
        RoutineScheduler scheduler;
        RoutineScheduler::SetCurrent(&scheduler);
        scheduler.Start(HoldTokenAndAwaitChild(&live));
        // No step has run: starting the parent also runs the awaited child up to its first wait,
        // so both tokens exist already.
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
    // The scheduler was current when it was destroyed, and Current must not keep pointing at it.
    EXPECT_EQ(RoutineScheduler::Current(), nullptr);
}

TEST_F(RoutineSchedulerTest, StopAllStopsOnlyThatOwnersRoutines) {
    Owner first, second;
    // Two routines share firstCount, so their starts alone bring it to 2, and it must stay there
    // after StopAll. The other two counters reach 2 through one start and one resume.
    int firstCount = 0, secondCount = 0, unownedCount = 0;
    scheduler.Start(CountFrames(&firstCount), first.GetId());
    scheduler.Start(CountFrames(&firstCount), first.GetId());
    scheduler.Start(CountFrames(&secondCount), second.GetId());
    scheduler.Start(CountFrames(&unownedCount));
    scheduler.StopAll(first.GetId());
    scheduler.StopAll({});  // no owner: stops nothing
    EXPECT_EQ(scheduler.RunningCount(), 2);
    Step();
    EXPECT_EQ(firstCount, 2);
    EXPECT_EQ(secondCount, 2);
    EXPECT_EQ(unownedCount, 2);
}

TEST_F(RoutineSchedulerTest, DeadOwnerRoutineIsNotResumed) {
    auto owner = std::make_unique<Owner>();
    int count = 0;
    scheduler.Start(CountFrames(&count), owner->GetId());
    owner.reset();
    Step();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(scheduler.RunningCount(), 0);

    // The id is taken while the object lives and used after its death.
    engine::ObjectId deadId;
    {
        Owner dead;
        deadId = dead.GetId();
    }
    Owner newer;  // takes the freed slot; the old id must stay dead
    // Start returns an empty handle and does not run the body even up to its first wait, so the
    // count keeps its old value.
    EXPECT_FALSE(scheduler.Start(CountFrames(&count), deadId));
    EXPECT_EQ(count, 1) << "a routine of a dead owner never starts";
}

TEST_F(RoutineSchedulerTest, EndedRoutineHandleDoesNotReachANewerRoutine) {
    std::int64_t resumedAt = -1;
    const RoutineHandle ended = scheduler.Start(WaitOnce(Clock::Game, 0.0f, &frame, &resumedAt));
    ResumeRoutines();
    ASSERT_EQ(resumedAt, 0);
    EXPECT_FALSE(scheduler.IsRunning(ended));

    int count = 0;
    const RoutineHandle newer = scheduler.Start(CountFrames(&count));
    // Stopping through the handle of an ended routine must do nothing, even though a newer routine
    // has been started since.
    scheduler.Stop(ended);
    EXPECT_TRUE(scheduler.IsRunning(newer));
    EXPECT_NE(newer, ended);
}

// --- Children, and starting or stopping from inside a routine ---------------------------------

Routine Child(Journal* journal) {
    journal->Add("c1");
    co_await WaitForNextFrame{};
    journal->Add("c2");
    co_await WaitForSeconds{0.04};
    journal->Add("c3");
}

// Never waits; the co_return is what makes it a coroutine. A parent awaiting it carries on in the
// same step.
Routine Instant(Journal* journal) {
    journal->Add("i");
    co_return;
}

Routine Parent(Journal* journal) {
    journal->Add("p1");
    co_await Child(journal);
    journal->Add("p2");
    co_await Instant(journal);
    journal->Add("p3");
    co_await WaitForNextFrame{};
    journal->Add("p4");
}

// The child's 0.04 wait begins at time 0.02 and is due at 0.06, so the step at 0.04 logs nothing.
// At 0.06 the child ends and the parent goes straight on through p2, the instant child and p3
// without losing a frame. Parent and child count as one running routine.
TEST_F(RoutineSchedulerTest, AwaitedChildRunsToItsEndBeforeTheParentContinues) {
    scheduler.Start(Parent(&journal));
    EXPECT_EQ(journal.Take(), "p1 c1");
    Step(0.02);
    EXPECT_EQ(journal.Take(), "c2");
    Step(0.02);
    EXPECT_EQ(journal.Take(), "");
    Step(0.02);
    EXPECT_EQ(journal.Take(), "c3 p2 i p3");
    EXPECT_EQ(scheduler.RunningCount(), 1);
    Step(0.02);
    EXPECT_EQ(journal.Take(), "p4");
    EXPECT_EQ(scheduler.RunningCount(), 0);
}

Routine Spawner(Journal* journal) {
    co_await WaitForNextFrame{};
    journal->Add("spawner");
    RoutineScheduler::Current()->Start(WaitThenLog(true, "spawned", journal));
    journal->Add("spawner-after");
}

// The new routine begins its wait in the frame of this step, so it must not be picked up by the
// pass that is still under way. It logs in the next step.
TEST_F(RoutineSchedulerTest, RoutineStartedFromARoutineRunsAtOnceAndResumesNextFrame) {
    scheduler.Start(Spawner(&journal));
    Step();
    EXPECT_EQ(journal.Take(), "spawner spawner-after");
    EXPECT_EQ(scheduler.RunningCount(), 1);
    Step();
    EXPECT_EQ(journal.Take(), "spawned");
}

// The handles exist only after Start has returned, so the routine reads them through this struct
// after its first wait.
struct StopScene {
    Journal* journal;
    RoutineHandle self;
    RoutineHandle victim;
};

Routine Stopper(StopScene* scene) {
    co_await WaitForNextFrame{};
    scene->journal->Add("stopper");
    RoutineScheduler::Current()->Stop(scene->victim);
    // Stopping itself does not cut the routine off: it runs on to its next wait, and there it
    // ends.
    RoutineScheduler::Current()->Stop(scene->self);
    scene->journal->Add("stopper-runs-to-its-wait");
    co_await WaitForNextFrame{};
    scene->journal->Add("never");
}

TEST_F(RoutineSchedulerTest, RoutineStopsAnotherAndItselfDuringTheStep) {
    StopScene scene{&journal, {}, {}};
    scene.self = scheduler.Start(Stopper(&scene));
    // Started after the stopper and so resumed after it in the same pass. It is already due when
    // it is stopped, and still must not run.
    scene.victim = scheduler.Start(WaitThenLog(true, "victim", &journal));  // due in the same step
    Step();
    EXPECT_EQ(journal.Take(), "stopper stopper-runs-to-its-wait");
    EXPECT_EQ(scheduler.RunningCount(), 0);
    Step();
    EXPECT_EQ(journal.Take(), "");
}

// --- Failures ------------------------------------------------------------------------------

Routine ThrowAfterAFrame(int* live) {
    LiveToken token(live);
    co_await WaitForNextFrame{};
    throw std::runtime_error("boom");
}

// The child's exception comes out of the co_await, so the line after it is skipped and both tokens
// are destroyed on the way out.
Routine AwaitThrowingChild(int* live, Journal* journal) {
    LiveToken token(live);
    co_await ThrowAfterAFrame(live);
    journal->Add("parent continued");
}

TEST_F(RoutineSchedulerTest, ExceptionStopsTheRoutineAndItsParentsWithoutLeavingTheStep) {
    engine::CapturingLogSink log;
    int count = 0;
    scheduler.Start(AwaitThrowingChild(&live, &journal));
    scheduler.Start(CountFrames(&count));
    // The scheduler has to catch the exception itself; otherwise it would leave the step before
    // the counting routine had its turn.
    EXPECT_NO_THROW(Step());
    EXPECT_EQ(journal.Take(), "");
    EXPECT_EQ(live, 0);
    EXPECT_EQ(scheduler.RunningCount(), 1);
    EXPECT_EQ(count, 2) << "the other routine is resumed after the failing one";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Routine stopped by an exception: boom"));
}

}  // namespace

// --- Wait lists ------------------------------------------------------------------------------

namespace {

// Hops between the three kinds of wait in the order given, logging its name after each.
enum class Hop { Frame, Game, Real };

// The list is taken by value so that it is stored in the routine's frame. A reference to the
// caller's temporary would dangle after the first wait.
Routine Hopper(const char* name, std::vector<Hop> hops, Journal* journal) {
    for (Hop hop : hops) {
        if (hop == Hop::Frame)
            co_await WaitForNextFrame{};
        else if (hop == Hop::Game)
            co_await WaitForSeconds{0.02};
        else
            co_await WaitForSecondsRealtime{0.02};
        journal->Add(name);
    }
}

// Each step lists the routines in a frame wait first, then those in either timed wait, both in the
// order a b c d. In step two a and d wait for the frame, b on real time and c on game time, giving
// "a d b c". Real and game waits share one pass: b comes before c there, and a on game time before
// c on real time in step one.
TEST_F(RoutineSchedulerTest, RoutinesChangingTheirKindOfWaitKeepStartOrderInEachPass) {
    scheduler.Start(Hopper("a", {Hop::Game, Hop::Frame, Hop::Real, Hop::Frame}, &journal));
    scheduler.Start(Hopper("b", {Hop::Frame, Hop::Real, Hop::Frame, Hop::Game}, &journal));
    scheduler.Start(Hopper("c", {Hop::Real, Hop::Game, Hop::Game, Hop::Frame}, &journal));
    scheduler.Start(Hopper("d", {Hop::Frame, Hop::Frame, Hop::Game, Hop::Real}, &journal));
    const char* expected[] = {"b d a c", "a d b c", "b a c d", "a c b d"};
    for (const char* step : expected) {
        Step(0.02);
        EXPECT_EQ(journal.Take(), step);
    }
    EXPECT_EQ(scheduler.RunningCount(), 0);
}

// Logs "~name" when the routine's frame is destroyed.
struct DestroyLog {
    // Writes to the journal on destruction, so the moment a routine ends can be read in line with
    // the work of the others.
    const char* name;
    Journal* journal;
    ~DestroyLog() { journal->Add(std::string("~") + name); }
};

struct Deaths {
    std::unique_ptr<Owner> first = std::make_unique<Owner>();
    std::unique_ptr<Owner> second = std::make_unique<Owner>();
    std::unique_ptr<Owner> bystander = std::make_unique<Owner>();  // owns no routine
    // Points at one of the owners above, or is null while nobody is to be killed.
    std::unique_ptr<Owner>* killedByTheFirstRoutine = nullptr;
};

// Started first and without an owner, so it runs ahead of the others in the pass and survives each
// death it causes.
Routine Killer(Deaths* deaths, Journal* journal) {
    for (;;) {
        co_await WaitForNextFrame{};
        journal->Add("k");
        if (deaths->killedByTheFirstRoutine) deaths->killedByTheFirstRoutine->reset();
    }
}

// The timed variant waits 10 seconds, far longer than the two steps of the test, so it shows up in
// the journal only by its destruction.
Routine Logged(const char* name, bool nextFrame, Journal* journal) {
    DestroyLog log{name, journal};
    for (;;) {
        if (nextFrame)
            co_await WaitForNextFrame{};
        else
            co_await WaitForSeconds{10.0};
        journal->Add(name);
    }
}

struct DeathCase {
    const char* name;
    bool beforeTheStep;  // the owner dies between frames; otherwise the first routine kills it
    // A pointer to member lets the table name an owner before any Deaths object exists; each test
    // applies it to its own.
    std::unique_ptr<Owner> Deaths::*who;
    const char* journal;
};

// With the first owner dead, t1 ends at its place in start order even though it waits on a clock,
// then n2 runs, then n1 ends: "k ~t1 n2 ~n1". With the second owner dead only n2 ends. A death
// that concerns no routine changes nothing.
const DeathCase kDeathCases[] = {
    {"OwnerDiesBetweenFrames", true, &Deaths::first, "k ~t1 n2 ~n1"},
    {"OwnerKilledByAnEarlierRoutine", false, &Deaths::first, "k ~t1 n2 ~n1"},
    {"OtherOwnerKilledByAnEarlierRoutine", false, &Deaths::second, "k ~n2 n1"},
    {"ObjectOwningNoRoutineDies", false, &Deaths::bystander, "k n2 n1"},
};

void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

class RoutineOwnerDeathTest : public RoutineSchedulerTest, public ::testing::WithParamInterface<DeathCase> {};

// Routines of a dead owner end when the first pass reaches them in start order, between the
// next-frame routines that run, however the owner died.
TEST_P(RoutineOwnerDeathTest, EndsTheDeadOwnersRoutinesInStartOrder) {
    const DeathCase& c = GetParam();
    Deaths deaths;
    scheduler.Start(Killer(&deaths, &journal));
    scheduler.Start(Logged("t1", false, &journal), deaths.first->GetId());
    scheduler.Start(Logged("n2", true, &journal), deaths.second->GetId());
    scheduler.Start(Logged("n1", true, &journal), deaths.first->GetId());
    Step();
    // An undisturbed step first shows the normal order; t1 is still waiting and silent.
    EXPECT_EQ(journal.Take(), "k n2 n1");
    if (c.beforeTheStep)
        (deaths.*c.who).reset();
    else
        deaths.killedByTheFirstRoutine = &(deaths.*c.who);
    // The result must be the same whether the owner was already dead or dies while this step is
    // running.
    Step();
    EXPECT_EQ(journal.Take(), c.journal);
}

INSTANTIATE_TEST_SUITE_P(Ways, RoutineOwnerDeathTest, ::testing::ValuesIn(kDeathCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
