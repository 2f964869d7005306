#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarouselTestScene.h"
#include "game/step/core/CoreTestScene.h"
#include "tests/platform/TempDir.h"

namespace {

using carousel_test::CarouselTest;
using carousel_test::IconDef;
using carousel_test::kD;

// What an icon shows.
struct IconLook {
    std::string caption;
    float alpha;  // of its label and its mask image
    bool padlock;
    bool operator==(const IconLook&) const = default;
};
std::ostream& operator<<(std::ostream& os, const IconLook& l) {
    return os << "{\"" << l.caption << "\", alpha " << l.alpha << (l.padlock ? ", padlock}" : "}");
}

class MaskIconTest : public CarouselTest {
protected:
    IconLook Look(int i) const {
        game::MaskIcon& icon = Shop(i);
        const float textAlpha = icon.texts.front()->color.a;
        EXPECT_EQ(icon.images.front()->color.a, textAlpha);
        return {icon.buttonText->text, textAlpha, icon.lockImage->activeSelf()};
    }
    void SetDiamonds(int n) { prefs.SetInt("DIAMOND", n); }
    int Diamonds() const { return prefs.GetInt("DIAMOND", 0); }
    engine::Vec3 Position(int i) const { return Icon(i).transform().GetLocalPosition(); }
};

const IconLook kUnlocked{"SELECT", 1.0f, false};

// A free icon is unlocked (and stored so) from its first refresh; a priced one reads as locked
// unless its key holds exactly 1.
TEST_F(MaskIconTest, LookFollowsTheStoredUnlockState) {
    struct Case {
        int price;
        int stored;  // under the icon's name before the shop is built; -1 = absent
        IconLook look;
        int storedAfter;
    };
    const Case cases[] = {
        {0, -1, kUnlocked, 1},
        {0, 7, kUnlocked, 1},
        {50, -1, {"UNLOCK 50", 0.5f, true}, -1},
        {50, 2, {"UNLOCK 50", 0.5f, true}, 2},
        {50, 1, kUnlocked, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "price " << c.price << ", stored " << c.stored);
        std::vector<std::pair<std::string, int>> stored;
        if (c.stored >= 0) stored.emplace_back("MaskIcon.Owl", c.stored);
        const int savesBefore = prefs.SaveCount();
        BuildShop({{.name = "MaskIcon.Owl", .price = c.price}}, 0, stored);
        EXPECT_EQ(Look(0), c.look);
        EXPECT_EQ(prefs.GetInt("MaskIcon.Owl", -1), c.storedAfter);
        if (c.price == 0) {
            EXPECT_GT(prefs.SaveCount(), savesBefore) << "a free mask's key is saved";
        }
        EXPECT_EQ(Shop(0).id, "MaskIcon.Owl");
    }
}

// Exactly the price buys: the diamonds go to 0 (raised and stored), the key is stored and
// saved, the look turns unlocked at once and the mask becomes the player's choice. One diamond
// short, the icon shakes and nothing changes.
TEST_F(MaskIconTest, APressBuysWithExactlyThePriceAndShakesOneDiamondShort) {
    for (const int diamonds : {40, 39}) {
        SCOPED_TRACE(diamonds);
        BuildShop({{.name = "MaskIcon.Fox", .price = 40, .mask = 2}});
        SetDiamonds(diamonds);
        core_test::EventJournal journal;
        const int savesBefore = prefs.SaveCount();
        driver.Tap(carousel_test::kOnCentreButton);
        driver.Frames(2, carousel_test::kDt);
        if (diamonds == 40) {
            EXPECT_EQ(Diamonds(), 0);
            EXPECT_EQ(journal.entries, std::vector<std::string>{"OnSetDiamond(0)"});
            EXPECT_EQ(prefs.GetInt("MaskIcon.Fox", 0), 1);
            EXPECT_GT(prefs.SaveCount(), savesBefore);
            EXPECT_EQ(Look(0), kUnlocked);
            EXPECT_EQ(prefs.GetInt("MASK", -1), 2);
            EXPECT_EQ(Position(0), (engine::Vec3{0.0f, 0.0f, 0.0f}));
        } else {
            EXPECT_EQ(Diamonds(), 39);
            EXPECT_TRUE(journal.entries.empty());
            EXPECT_FALSE(prefs.HasKey("MaskIcon.Fox"));
            EXPECT_FALSE(prefs.HasKey("MASK"));
            EXPECT_EQ(Look(0), (IconLook{"UNLOCK 40", 0.5f, true}));
            Wait(0.1f);
            EXPECT_NE(Position(0), (engine::Vec3{0.0f, 0.0f, 0.0f})) << "shaking";
            Wait(1.0f);
            EXPECT_EQ(Position(0), (engine::Vec3{0.0f, 0.0f, 0.0f})) << "back at rest";
        }
    }
}

// An unlocked icon only selects; a "Mask" child without an image, or no "Mask" child at all,
// selects no mask (the stored choice is cleared) instead of failing.
TEST_F(MaskIconTest, AnUnlockedIconSelectsItsMaskOrNoneWithoutAMaskImage) {
    struct Case {
        bool maskChild;
        bool maskImage;
        int storedMask;  // "MASK" after the press; -1 = absent
    };
    for (const Case& c : {Case{true, true, 1}, Case{true, false, -1}, Case{false, false, -1}}) {
        SCOPED_TRACE(::testing::Message() << "child " << c.maskChild << ", image " << c.maskImage);
        BuildShop({{.name = "MaskIcon.Cat", .mask = 1, .maskChild = c.maskChild, .maskImage = c.maskImage}});
        prefs.SetInt("MASK", 0);
        SetDiamonds(5);
        Shop(0).button->Press();
        EXPECT_EQ(prefs.GetInt("MASK", -1), c.storedMask);
        EXPECT_EQ(Diamonds(), 5);
    }
}

// The icons beside the centre take taps too: a tap on the right neighbour's (half-size) button
// selects that icon's mask.
TEST_F(MaskIconTest, ASideIconCanBePressed) {
    BuildShop({{.name = "MaskIcon.A", .mask = 0}, {.name = "MaskIcon.B", .mask = 1}, {.name = "MaskIcon.C", .mask = 2}});
    ASSERT_FLOAT_EQ(X(1), kD);
    driver.Tap({540.0f + kD, 960.0f - 100.0f * carousel_test::kSide});
    driver.Frames(2, carousel_test::kDt);
    EXPECT_EQ(prefs.GetInt("MASK", -1), 1);
}

// Bought masks stay bought when the game starts again from the saved store.
TEST_F(MaskIconTest, UnlockStatesSurviveARestartOfTheGame) {
    TempDir dir;
    const std::string path = dir / "prefs.json";
    {
        engine::Preferences file(path);
        engine::Preferences::SetCurrent(&file);
        BuildShop({{.name = "MaskIcon.Fox", .price = 40}, {.name = "MaskIcon.Owl", .price = 90}});
        file.SetInt("DIAMOND", 40);
        Shop(0).button->Press();
        ASSERT_EQ(Look(0), kUnlocked);
        engine::SceneManager::Current().UnloadAll();
        engine::Preferences::SetCurrent(&prefs);
    }
    engine::Preferences reloaded(path);
    ASSERT_TRUE(reloaded.Load());
    engine::Preferences::SetCurrent(&reloaded);
    BuildShop({{.name = "MaskIcon.Fox", .price = 40}, {.name = "MaskIcon.Owl", .price = 90}});
    EXPECT_EQ(Look(0), kUnlocked);
    EXPECT_EQ(Look(1).caption, "UNLOCK 90");
    EXPECT_EQ(reloaded.GetInt("DIAMOND", -1), 0);
    engine::SceneManager::Current().UnloadAll();
    engine::Preferences::SetCurrent(&prefs);
}

// A refusal shake never leaves the icon off its slot: a slide or a second shake started while
// it runs completes it first, and a shake started mid-slide completes the slide first. In each
// case the icon ends exactly at its slot.
TEST_F(MaskIconTest, OverlappingShakesAndSlidesEndAtTheSlot) {
    enum Move { kShake, kNext };
    struct Case {
        const char* name;
        std::vector<Move> moves;  // 0.2 s apart
        engine::Vec3 rest;        // icon 0's resting place afterwards
    };
    const Case cases[] = {
        {"shake then slide", {kShake, kNext}, {kD, 0.0f, 0.0f}},
        {"shake then shake", {kShake, kShake}, {0.0f, 0.0f, 0.0f}},
        {"slide then shake", {kNext, kShake}, {kD, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildShop({{.name = "MaskIcon.A", .price = 10},
                   {.name = "MaskIcon.B", .price = 10},
                   {.name = "MaskIcon.C", .price = 10},
                   {.name = "MaskIcon.D", .price = 10},
                   {.name = "MaskIcon.E", .price = 10}});
        SetDiamonds(0);
        for (Move m : c.moves) {
            if (m == kShake) Shop(0).button->Press();
            if (m == kNext) carousel->OnClickedNext();
            Wait(0.2f);
        }
        Wait(1.5f);
        const engine::Vec3 p = Position(0);
        EXPECT_NEAR(p.x, c.rest.x, 1e-4f);
        EXPECT_NEAR(p.y, c.rest.y, 1e-4f);
        EXPECT_NEAR(p.z, c.rest.z, 1e-4f);
    }
}

}  // namespace
