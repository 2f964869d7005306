/*
 * Checks the score record and the life and diamond counts, both directly and through the
 * controller that Build() makes. Stored values are put in prefs first, since the records read them
 * at creation; later changes are compared in the returned value, the store and the journal. Two
 * ways of changing diamonds are kept apart: AddDiamond works on the item's own count and leaves
 * the write pending, while SetDiamond writes the store, flushes it, raises the event and plays a
 * sound.
 */
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "CoreTestScene.h"
#include "game/step/core/Item.h"
#include "game/step/core/Score.h"

using core_test::CoreTest;
using core_test::EventJournal;
using engine::AudioCall;
using Entries = std::vector<std::string>;

namespace {

class ScoreItemsTest : public CoreTest {};

TEST_F(ScoreItemsTest, FirstTimePlayerHasThreeLivesNoDiamondsAndNothingIsWrittenUntilAChange) {
    auto& gm = *Build().gameManager;
    EXPECT_EQ(gm.GetLife(), 3);
    EXPECT_TRUE(gm.HaveLife());
    EXPECT_EQ(gm.diamond(), 0);
    EXPECT_EQ(gm.GetDiamond(), 0);
    EXPECT_EQ(gm.GestLastScore(), 0);
    EXPECT_EQ(gm.GestBestScore(), 0);
    // The three lives are a default supplied on reading, so the store stays empty until a count
    // changes.
    EXPECT_EQ(prefs.Count(), 0u) << prefs.ToJsonText();
    EXPECT_EQ(prefs.SaveCount(), 0);

    EXPECT_EQ(gm.AddLife(-1), 2);
    EXPECT_EQ(prefs.GetInt("LIFE"), 2);
    EXPECT_FALSE(prefs.HasKey("DIAMOND"));
    EXPECT_EQ(prefs.SaveCount(), 0) << "lives stay pending until someone flushes";
}

struct SaveCase {
    // Zero stands for no stored best: the test then leaves the key out.
    int best;          // stored "SCORE_BEST" when the record is made
    int point;         // the run's points at Save
    bool newBest;      // Save's result
};

TEST_F(ScoreItemsTest, SaveWritesTheScoreAlwaysAndTheBestOnlyWhenStrictlyAbove) {
    // A tie such as 7 against 7 is no new best, and neither is 0 against a missing best; 8 against
    // 7 is.
    const SaveCase cases[] = {{0, 0, false}, {7, 7, false}, {7, 3, false}, {7, 8, true}};
    for (const SaveCase& c : cases) {
        SCOPED_TRACE("best " + std::to_string(c.best) + ", point " + std::to_string(c.point));
        prefs.DeleteAll();
        if (c.best > 0) prefs.SetInt("SCORE_BEST", c.best);
        game::Score score;
        // Forget the stored best, so that a write of an equal value would show.
        prefs.DeleteKey("SCORE_BEST");
        score.SetPoint(c.point);
        EXPECT_EQ(score.Save(), c.newBest);
        EXPECT_EQ(score.GetLastIsBest(), c.newBest);
        // With -1 as the default, a stored score of 0 is told from a missing one.
        EXPECT_EQ(prefs.GetInt("SCORE", -1), c.point);
        EXPECT_EQ(prefs.HasKey("SCORE_BEST"), c.newBest);
        if (c.newBest) {
            EXPECT_EQ(prefs.GetInt("SCORE_BEST"), c.point);
        }
        EXPECT_EQ(score.GetBest(), c.best) << "the record keeps the best it read";
    }
    EXPECT_EQ(prefs.SaveCount(), 0);
}

TEST_F(ScoreItemsTest, PointsLivesAndTheDiamondItemRaiseTheirEventsWithTheNewCount) {
    prefs.SetInt("LIFE", 0);
    prefs.SetInt("DIAMOND", 7);
    auto& gm = *Build().gameManager;
    EventJournal journal;
    gm.OnStart();
    // Removes the events of the start itself, so the list below begins with the first AddPoint.
    journal.entries.clear();

    EXPECT_EQ(gm.AddPoint(2), 2);
    EXPECT_EQ(gm.AddPoint(1), 3);
    EXPECT_FALSE(gm.HaveLife());
    EXPECT_EQ(gm.AddLife(-1), -1);
    EXPECT_FALSE(gm.HaveLife());
    EXPECT_EQ(prefs.GetInt("LIFE"), -1) << "lives are not clamped";
    EXPECT_EQ(gm.AddDiamond(3), 10);
    EXPECT_EQ(gm.GetDiamond(), 10);
    EXPECT_EQ(prefs.GetInt("DIAMOND"), 10);
    EXPECT_EQ(journal.entries, (Entries{"OnSetPoint(2)", "OnSetPoint(3)", "OnSetLife(-1)", "OnSetDiamond(10)"}));
    EXPECT_EQ(prefs.SaveCount(), 0) << "only the diamond property flushes";
}

// Diamonds at the 32-bit maximum plus more once wrapped to -2147483648, which the diamond
// repair then set to 0. Counts hold at the ends of the range; spending is unchanged.
TEST_F(ScoreItemsTest, CountsHoldAtTheEndsOfTheRangeInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    prefs.SetInt("LIFE", kMax - 1);
    prefs.SetInt("DIAMOND", kMax);
    auto& gm = *Build().gameManager;
    // kMax - 1 plus 3 would pass the end of the range, so the count stops at kMax.
    EXPECT_EQ(gm.AddLife(3), kMax);
    EXPECT_EQ(gm.AddDiamond(200), kMax);
    EXPECT_EQ(gm.diamond(), kMax) << "no repair to 0";
    // Only the overflowing part of an addition is lost: from the held kMax, spending 10 gives
    // exactly kMax - 10.
    EXPECT_EQ(gm.AddDiamond(-10), kMax - 10);
    EXPECT_EQ(gm.AddLife(-1), kMax - 1);
    EXPECT_EQ(prefs.GetInt("LIFE"), kMax - 1);
    EXPECT_EQ(prefs.GetInt("DIAMOND"), kMax - 10);

    prefs.SetInt("LIFE", kMin + 1);  // a hand-edited file may hold any count
    auto& again = *Build().gameManager;
    // kMin + 1 minus 5 would fall below the range and stops at kMin; adding 2 then counts from
    // there.
    EXPECT_EQ(again.AddLife(-5), kMin);
    EXPECT_EQ(again.AddLife(2), kMin + 2);
}

TEST_F(ScoreItemsTest, NegativeStoredDiamondsReadAsZeroAndAreRepairedDuringTheRead) {
    prefs.SetInt("DIAMOND", -5);
    auto built = Build({.soundManager = true});
    auto& gm = *built.gameManager;
    EXPECT_EQ(gm.GetDiamond(), -5) << "the item keeps what was stored";
    EventJournal journal;

    // This read has side effects: a negative stored count is replaced by 0 through a full write,
    // with flush, event and sound.
    EXPECT_EQ(gm.diamond(), 0);
    EXPECT_EQ(journal.entries, (Entries{"OnSetDiamond(0)"}));
    EXPECT_EQ(journal.diamondAtSetDiamond, 0) << "stored before the raise";
    EXPECT_EQ(journal.savesAtSetDiamond, 1) << "flushed before the raise";
    EXPECT_EQ(prefs.GetInt("DIAMOND", -1), 0);
    EXPECT_EQ(Calls(AudioCall::Kind::PlayOneShot, built.fx).size(), 1u) << "the repair plays the coin sound";

    EXPECT_EQ(gm.diamond(), 0);
    EXPECT_EQ(journal.entries.size(), 1u) << "a valid count is read without a raise";
    EXPECT_EQ(prefs.SaveCount(), 1);
}

TEST_F(ScoreItemsTest, EveryDiamondWriteFlushesRaisesAndPlaysTheCoinSoundEvenWhenUnchanged) {
    prefs.SetInt("DIAMOND", 2);
    auto built = Build({.soundManager = true});
    auto& gm = *built.gameManager;
    EventJournal journal;
    // Discards earlier audio calls, so that exactly the two writes below are counted.
    audio.Clear();

    gm.SetDiamond(5);
    // The same value again must not be skipped; it gives a second flush, event and sound.
    gm.SetDiamond(5);
    EXPECT_EQ(gm.diamond(), 5);
    EXPECT_EQ(journal.entries, (Entries{"OnSetDiamond(5)", "OnSetDiamond(5)"}));
    EXPECT_EQ(prefs.SaveCount(), 2);
    const auto coins = Calls(AudioCall::Kind::PlayOneShot, built.fx);
    ASSERT_EQ(coins.size(), 2u);
    for (const auto& c : coins) {
        EXPECT_EQ(c.clip, &coinFX);
        EXPECT_FLOAT_EQ(c.volume, 1.0f);
    }

    gm.SetDiamond(-3);  // written as given; the next read repairs it
    EXPECT_EQ(prefs.GetInt("DIAMOND"), -3);
    EXPECT_EQ(journal.entries.back(), "OnSetDiamond(-3)");
    EXPECT_EQ(gm.diamond(), 0);
    EXPECT_EQ(journal.entries.back(), "OnSetDiamond(0)");
    // SetDiamond and the repair change the store only, so the item still holds the 2 it read. Code
    // that needs the current count after them must use diamond().
    EXPECT_EQ(gm.GetDiamond(), 2) << "the item keeps the count read at creation";
}

}  // namespace
