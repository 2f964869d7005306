#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CarouselTestScene.h"

namespace {

using carousel_test::CarouselTest;
using carousel_test::kD;
using carousel_test::kSide;

// Where an icon of a slot stands when no slide runs: anchored x and scale.
struct Rest {
    float x;
    float scale;
};
Rest RestOf(int offset) {
    const float scale = offset == 0 ? 1.0f : (offset == 1 || offset == -1) ? kSide : 0.0f;
    return {static_cast<float>(offset) * kD, scale};
}

enum class Press { None, Next, Previous };

// With seven icons the slots follow `position` modulo the count; after the slide every visible
// slot's icon rests at its slot's place and size, and every other icon is hidden.
TEST_F(CarouselTest, SevenIconsFillTheFiveSlotsFromPosition) {
    struct Case {
        int startPosition;
        std::vector<Press> presses;
        std::vector<int> slots;  // previousPrevious .. nextNext
        int position;
    };
    const Case cases[] = {
        {0, {}, {5, 6, 0, 1, 2}, 0},
        {0, {Press::Next}, {4, 5, 6, 0, 1}, -1},
        {0, {Press::Previous}, {6, 0, 1, 2, 3}, 1},
        {0, {Press::Next, Press::Next, Press::Next, Press::Next, Press::Next, Press::Next, Press::Next, Press::Next},
         {4, 5, 6, 0, 1},
         -8},
        {-15, {}, {4, 5, 6, 0, 1}, -15},
        {9, {Press::Previous}, {1, 2, 3, 4, 5}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.startPosition << ", presses " << c.presses.size());
        BuildPlainCarousel(7, c.startPosition);
        for (Press p : c.presses) {
            if (p == Press::Next) carousel->OnClickedNext();
            if (p == Press::Previous) carousel->OnClickedPrevious();
            Wait(0.3f);
        }
        EXPECT_EQ(Slots(), c.slots);
        EXPECT_EQ(carousel->position, c.position);
        for (int k = 0; k < 5; ++k) {
            const int icon = c.slots[static_cast<std::size_t>(k)];
            // An icon that enters a hidden slot is not moved there; it is only kept hidden.
            if (k != 0 && k != 4) {
                EXPECT_FLOAT_EQ(X(icon), RestOf(k - 2).x) << "icon " << icon;
            }
            EXPECT_FLOAT_EQ(Scale(icon), RestOf(k - 2).scale) << "icon " << icon;
            EXPECT_TRUE(Icon(icon).gameObject().activeSelf());
        }
        for (int i = 0; i < 7; ++i) {
            if (std::find(c.slots.begin(), c.slots.end(), i) == c.slots.end()) {
                EXPECT_EQ(Scale(i), 0.0f) << i;
            }
        }
    }
}

// The slide tables: each moving icon first jumps to its start values and reaches its end over
// 0.3 s; the icon beyond the outer slot on the far side does not move.
TEST_F(CarouselTest, ASlideMovesTheVisibleIconsOneSlotOverInThreeTenths) {
    BuildPlainCarousel(7);
    Icon(3).transform().SetLocalPosition({999.0f, 0.0f, 0.0f});  // outside the slots: left alone
    carousel->OnClickedNext();
    // Before the first advance: at the start values.
    EXPECT_FLOAT_EQ(X(5), -2.0f * kD);  // previousPrevious grows in
    EXPECT_FLOAT_EQ(Scale(5), 0.0f);
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
    Wait(0.15f);
    EXPECT_GT(X(0), 0.0f);
    EXPECT_LT(X(0), kD);
    EXPECT_LT(Scale(0), 1.0f);
    EXPECT_GT(Scale(0), kSide);
    Wait(0.15f);
    const struct {
        int icon;
        Rest rest;
    } ends[] = {{5, RestOf(-1)}, {6, RestOf(0)}, {0, RestOf(1)}, {1, RestOf(2)}, {2, RestOf(2)}};
    for (const auto& e : ends) {
        EXPECT_FLOAT_EQ(X(e.icon), e.rest.x) << e.icon;
        EXPECT_FLOAT_EQ(Scale(e.icon), e.rest.scale) << e.icon;
    }
    EXPECT_FLOAT_EQ(X(3), 999.0f);
}

// The arrows take no presses for 0.2 s of game time after a press (a tap meanwhile does
// nothing); a press in the last 0.1 s of a slide starts the next slide from the slots' start
// values, not from where the running slide has the icons.
TEST_F(CarouselTest, ArrowsRestForTwoTenthsThenALatePressStartsFromTheSlotValues) {
    BuildPlainCarousel(7);
    driver.Tap(carousel_test::kOnNext);
    driver.Frame(0.05f);  // the tap goes down
    driver.Frame(0.05f);  // and up: Next
    ASSERT_EQ(carousel->position, -1);
    EXPECT_FALSE(nextButton->enabled());
    EXPECT_FALSE(previousButton->enabled());
    driver.Tap(carousel_test::kOnPrevious);
    driver.Frame(0.05f);
    driver.Frame(0.05f);  // 0.1 s after the press
    EXPECT_EQ(carousel->position, -1) << "a tap during the rest does nothing";
    driver.Frame(0.05f);  // 0.15 s
    EXPECT_FALSE(previousButton->enabled());
    driver.Frame(0.05f);  // 0.2 s
    EXPECT_TRUE(nextButton->enabled());
    EXPECT_TRUE(previousButton->enabled());

    // 0.2 s into the 0.3 s slide icon 5 is still on its way from the hidden slot to the
    // previous one: a second Next starts it from the previous slot's values.
    ASSERT_LT(X(5), -kD);
    ASSERT_LT(Scale(5), kSide);
    carousel->OnClickedNext();
    EXPECT_FLOAT_EQ(X(5), -kD);
    EXPECT_FLOAT_EQ(Scale(5), kSide);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(X(5), 0.0f);
    EXPECT_FLOAT_EQ(Scale(5), 1.0f);
}

// Fewer than five icons: the centred icon is always at the centre at full size, each other
// icon takes its nearest slot (a neighbour before a hidden one), before and after slides,
// and no icon is left hidden that has a visible slot. Without icons the arrows do nothing.
TEST_F(CarouselTest, FewerThanFiveIconsKeepTheCentredOneVisible) {
    struct Case {
        int count;
        std::vector<Press> presses;
        int position;
        std::vector<int> offsetOfIcon;  // where each icon rests, in slots from the centre
    };
    const Case cases[] = {
        {1, {}, 0, {0}},
        {1, {Press::Next}, -1, {0}},
        {1, {Press::Previous, Press::Previous}, 2, {0}},
        {2, {}, 0, {0, -1}},
        {2, {Press::Next}, -1, {-1, 0}},
        {2, {Press::Previous}, 1, {-1, 0}},
        {3, {}, 0, {0, 1, -1}},
        {3, {Press::Next}, -1, {1, -1, 0}},
        {4, {}, 0, {0, 1, -2, -1}},
        {4, {Press::Next}, -1, {1, -2, -1, 0}},
        {4, {Press::Previous}, 1, {-1, 0, 1, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " icons, presses " << c.presses.size());
        BuildPlainCarousel(c.count);
        for (Press p : c.presses) {
            if (p == Press::Next) carousel->OnClickedNext();
            if (p == Press::Previous) carousel->OnClickedPrevious();
            Wait(0.3f);
        }
        EXPECT_EQ(carousel->position, c.position);
        for (int i = 0; i < c.count; ++i) {
            const Rest rest = RestOf(c.offsetOfIcon[static_cast<std::size_t>(i)]);
            EXPECT_FLOAT_EQ(X(i), rest.x) << "icon " << i;
            EXPECT_FLOAT_EQ(Scale(i), rest.scale) << "icon " << i;
            EXPECT_TRUE(Icon(i).gameObject().activeSelf()) << "icon " << i;
        }
    }

    BuildPlainCarousel(0);
    carousel->OnClickedNext();
    carousel->OnClickedPrevious();
    Wait(0.3f);
    EXPECT_EQ(carousel->position, 0);
    EXPECT_TRUE(nextButton->enabled());
    EXPECT_EQ(carousel->GetPosition(3), nullptr);
}

}  // namespace
