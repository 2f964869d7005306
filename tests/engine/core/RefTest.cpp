#include <gtest/gtest.h>

#include "engine/core/Object.h"

namespace {

struct Probe : engine::Object {
    int value = 7;
};

// Only the type, not the rest of the compiler's function signature.
TEST(TypeName, SpellsOnlyTheType) {
    EXPECT_EQ(engine::TypeName<int>(), "int");
    const std::string_view probe = engine::TypeName<Probe>();
    EXPECT_TRUE(probe.ends_with("::Probe")) << probe;
    EXPECT_EQ(probe.find("TypeName"), std::string_view::npos) << probe;
}

TEST(Ref, ReachesItsObjectUntilItDies) {
    engine::Ref<Probe> ref;
    {
        Probe probe;
        ref = &probe;
        EXPECT_EQ(ref->value, 7);
        EXPECT_EQ((*ref).value, 7);
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

#ifndef NDEBUG
// Debug builds stop at member access through a reference whose object is gone, naming the type.
TEST(RefDeathTest, MemberAccessThroughAnEmptyReferenceStopsNamingTheType) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::Ref<Probe> ref;
    {
        Probe probe;
        ref = &probe;
    }
    EXPECT_DEATH((void)ref->value, "dereferenced an empty Ref<.*Probe>");
    const engine::Ref<Probe> never;
    EXPECT_DEATH((void)(*never).value, "dereferenced an empty Ref<.*Probe>");
}
#endif

}  // namespace
