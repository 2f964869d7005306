// Rewriting a key the store already holds must not touch the heap: the game stores its
// background colour (a 24-character string) every few seconds during play (skipped under
// AddressSanitizer).
#include "tests/support/CountedAllocations.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/Preferences.h"

namespace {

using engine::Preferences;

// Running count of heap allocations, useful only as a difference between two calls. The uncounted
// build returns a constant 0, which would fail the ASSERT_GT below, so SetUp skips the tests
// there.
long long Allocations() {
#if defined(STEPFALL_ALLOCATIONS_UNCOUNTED)
    return 0;
#else
    return AllocationCount();
#endif
}

struct RewriteCase {
    const char* name;
    // Stores the key for the first time; again then overwrites that same key. Both are plain
    // function pointers, so the lambdas in the table cannot capture.
    void (*first)(Preferences& prefs);
    void (*again)(Preferences& prefs);
};

// Values longer than any small-string buffer, so that they live on the heap.
const std::string kColour = "ADMzsz6PwvU+XI/CPgAAgD8=|padding-past-small-strings";
// Both strings have 51 characters, so the new value fits the storage the old one needed.
const std::string kOtherColour = "PgAAgD8ADMzsz6PwvU+XI/C=|padding-past-small-strings";

const RewriteCase kRewrites[] = {
    {"StringOfTheSameLength", [](Preferences& p) { p.SetString("BACKGROUND_COLOR", kColour); },
     [](Preferences& p) { p.SetString("BACKGROUND_COLOR", kOtherColour); }},
    {"ShorterString", [](Preferences& p) { p.SetString("BACKGROUND_COLOR", kColour); },
     [](Preferences& p) { p.SetString("BACKGROUND_COLOR", "short"); }},
    {"Int", [](Preferences& p) { p.SetInt("SCORE", 12); }, [](Preferences& p) { p.SetInt("SCORE", 13); }},
    {"Float", [](Preferences& p) { p.SetFloat("VOLUME", 0.5f); }, [](Preferences& p) { p.SetFloat("VOLUME", 0.25f); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name; }

class PreferencesRewriteTest : public ::testing::TestWithParam<RewriteCase> {
protected:
    void SetUp() override {
#if defined(STEPFALL_ALLOCATIONS_UNCOUNTED)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
#endif
    }
};

TEST_P(PreferencesRewriteTest, RewritingAKnownKeyAllocatesNothing) {
    Preferences prefs;
    prefs.SetInt("OTHER", 1);
    const long long beforeFirst = Allocations();
    GetParam().first(prefs);
    // Proves the counter works; a dead one would let the zero check below pass for nothing.
    ASSERT_GT(Allocations(), beforeFirst) << "a new key takes a node: the counter must see it";

    const long long before = Allocations();
    // The first pass changes the value; the other two write the value already held.
    for (int i = 0; i < 3; ++i) GetParam().again(prefs);
    EXPECT_EQ(Allocations() - before, 0);
    // OTHER plus the rewritten key: rewriting added no second entry.
    EXPECT_EQ(prefs.Count(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Values, PreferencesRewriteTest, ::testing::ValuesIn(kRewrites),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
