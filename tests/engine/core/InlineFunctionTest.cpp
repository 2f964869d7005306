/*
 * Exercises a callable wrapper that stores its target inside itself: when it reads as empty, how
 * calls reach the target, and what copying, moving, reassigning and resetting do to the held
 * object. Lifetimes are checked by counting live captures, and the size and capacity limits by
 * storing a capture that fills the buffer.
 */
#include "engine/core/InlineFunction.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace engine {
namespace {

// Counts live copies of itself so that leaks and double destruction show.
struct LifeCounter {
    int* alive;
    explicit LifeCounter(int* a) : alive(a) { ++*alive; }
    LifeCounter(const LifeCounter& o) : alive(o.alive) { ++*alive; }
    // A move adds to the count as well, because the moved-from object still runs its destructor
    // later; without the increment the count would drop below the number of living objects.
    LifeCounter(LifeCounter&& o) noexcept : alive(o.alive) { ++*alive; }
    ~LifeCounter() { --*alive; }
};

int Twice(int x) { return 2 * x; }

TEST(InlineFunction, EmptyStates) {
    InlineFunction<void()> byDefault;
    InlineFunction<void()> fromNull = nullptr;
    int (*nullPointer)(int) = nullptr;
    InlineFunction<int(int)> fromNullPointer = nullPointer;
    EXPECT_FALSE(byDefault);
    EXPECT_FALSE(fromNull);
    EXPECT_FALSE(fromNullPointer);

    InlineFunction<int(int)> twice = &Twice;
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice(21), 42);
    twice = nullptr;
    EXPECT_FALSE(twice);
}

TEST(InlineFunction, PassesArgumentsAndKeepsMutableState) {
    int base = 10;
    // The capture is by reference, so the later change of base from 10 to 20 shows in the next
    // call: 13 becomes 23.
    InlineFunction<int(int, int)> add = [&base](int a, int b) { return base + a + b; };
    EXPECT_EQ(add(1, 2), 13);
    base = 20;
    EXPECT_EQ(add(1, 2), 23);

    InlineFunction<int()> counter = [n = 0]() mutable { return ++n; };
    counter();
    EXPECT_EQ(counter(), 2);
    InlineFunction<int()> copy = counter;  // copies the state, then both go their own way
    EXPECT_EQ(copy(), 3);
    EXPECT_EQ(copy(), 4);
    EXPECT_EQ(counter(), 3);
}

TEST(InlineFunction, MoveOnlyCaptureMovesAndEmptiesTheSource) {
    auto value = std::make_unique<int>(7);
    InlineFunction<int()> a = [p = std::move(value)] { return *p; };
    InlineFunction<int()> b = std::move(a);
    EXPECT_FALSE(a);  // NOLINT(bugprone-use-after-move): moved-from reads as empty
    ASSERT_TRUE(b);
    EXPECT_EQ(b(), 7);
    InlineFunction<int()> c;
    c = std::move(b);
    EXPECT_FALSE(b);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(c(), 7);
}

TEST(InlineFunction, DestroysTheCallableExactlyOnce) {
    int alive = 0;
    {
        InlineFunction<void()> a = [counter = LifeCounter(&alive)] { (void)counter; };
        // The closure the wrapper was built from is already destroyed here, so the one left is the
        // stored one.
        EXPECT_EQ(alive, 1);
        InlineFunction<void()> b = std::move(a);
        EXPECT_EQ(alive, 1);
        InlineFunction<void()> c = b;
        EXPECT_EQ(alive, 2);
        c = [] {};  // reassigning destroys what was held
        EXPECT_EQ(alive, 1);
        b.Reset();
        EXPECT_EQ(alive, 0);
        b = [counter = LifeCounter(&alive)] { (void)counter; };
        EXPECT_EQ(alive, 1);
    }
    // Leaving the scope destroys the capture in b; a was emptied by the move and c holds a plain
    // lambda, so neither may lower the count again.
    EXPECT_EQ(alive, 0);
}

TEST(InlineFunction, FitsOneCacheLineWithTheDefaultCapacity) {
    if constexpr (sizeof(void*) == 8) {
        EXPECT_EQ(sizeof(InlineFunction<void()>), 64u);
    } else {
        EXPECT_LE(sizeof(InlineFunction<void()>), 64u);  // 32-bit pointers (wasm32) leave room
    }
    // The full capacity is usable.
    struct Big {
        char bytes[48];
    };
    Big big{};
    // Writing and reading the last of the 48 bytes shows that the capture is stored to its end.
    big.bytes[47] = 5;
    InlineFunction<int()> f = [big] { return static_cast<int>(big.bytes[47]); };
    EXPECT_EQ(f(), 5);
}

TEST(InlineFunctionDeathTest, CopyingAMoveOnlyCallableAborts) {
#if GTEST_HAS_DEATH_TEST
    InlineFunction<void()> a = [p = std::make_unique<int>(1)] { (void)p; };
    // The copy compiles although the capture holds a unique_ptr, so the refusal can only be seen
    // at run time, in the child process of the death test.
    EXPECT_DEATH({ InlineFunction<void()> b = a; }, "move-only");
#else
    GTEST_SKIP() << "no death tests on this platform (em++ builds run under node, without fork())";
#endif
}

}  // namespace
}  // namespace engine
