/*
 * Steps the rate-us prompt through frames of fixed length and reads the outcome from the stored
 * count, the links handed to the opener and the popup's active state and alpha. Raising
 * GameManager::OnGameOverStarted makes the manager either add one to the count or, once the count
 * has reached the threshold, fade the popup in; the buttons answer only after that fade. The store
 * and the link opener outlive a scene, so a test that builds more than once unloads the old scene
 * and resets what it checks before calling Build again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/step/core/GameManager.h"
#include "game/step/monetisation/RateUsManager.h"
#include "support/EngineTest.h"

namespace {

using engine::LogLevel;
using game::RateUsManager;

constexpr float kDt = 0.025f;
constexpr int kFadeFrames = 40;  // the 1 s fades at 40 frames a second
constexpr const char* kKey = RateUsManager::kCountKey;

class RateUsManagerTest : public EngineTest {
protected:
    // The popup (inactive until prompted) with its three buttons, and the manager on an object
    // of its own, so that hiding the popup does not switch the manager off.
    void Build(int threshold = 30) {
        engine::Scene& s = scene();
        s.BeginBuild();
        auto& popup = s.Create({.name = "RateUsPopup"});
        popup.AddComponent<engine::RectTransform>();
        group = &popup.AddComponent<engine::CanvasGroup>();
        auto button = [&](const char* name) {
            auto& go = s.Create({.name = name, .parent = &popup.transform()});
            go.AddComponent<engine::RectTransform>();
            return &go.AddComponent<engine::Button>();
        };
        yes = button("ButtonYes");
        later = button("ButtonLater");
        never = button("ButtonNever");
        manager = &s.Create({.name = "RateUsManager"}).AddComponent<RateUsManager>();
        // The threshold and the references are filled in before EndBuild, so they are in place
        // when the first frame runs.
        manager->NumberOfLevelPlayedToShowRateUs = threshold;
        manager->btnYes = yes;
        manager->btnLater = later;
        manager->btnNever = never;
        manager->popupCanvasGroup = group;
        s.EndBuild();
        driver.Frame(kDt);
    }

    // A frame follows each raise, so n starts take n frames, and when the last one prompts, a
    // frame has already passed on its fade-in.
    void GameOverStarts(int n) {
        for (int i = 0; i < n; ++i) {
            game::GameManager::OnGameOverStarted.Raise();
            driver.Frame(kDt);
        }
    }
    // A game-over start at a due count, then the whole fade-in.
    void PromptFully() {
        // Together that is 41 frames, one more than the 40 of the fade, so the buttons are bound
        // on return. The stored count must already be at the threshold, or this only adds one to
        // it.
        GameOverStarts(1);
        driver.Frames(kFadeFrames, kDt);
    }
    // Any letter other than Y or L presses Never.
    void Answer(char which) { (which == 'Y' ? yes : which == 'L' ? later : never)->Press(); }
    bool PopupShown() const { return group->gameObject().activeSelf(); }
    // An absent key reads as 0 here, so this cannot tell a missing count from a stored 0.
    int Count() { return prefs.GetInt(kKey, 0); }
    const std::vector<std::string>& opened() { return driver.links().opened; }

    engine::CanvasGroup* group = nullptr;
    engine::Button* yes = nullptr;
    engine::Button* later = nullptr;
    engine::Button* never = nullptr;
    RateUsManager* manager = nullptr;
};

TEST_F(RateUsManagerTest, HiddenAtCreationCountsEveryGameOverStartAndPromptsAtTheNextOne) {
    Build();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(group->alpha, 0.0f);
    GameOverStarts(30);
    EXPECT_EQ(Count(), 30);
    EXPECT_EQ(prefs.SaveCount(), 30) << "each count is flushed";
    EXPECT_FALSE(PopupShown());
    // The count is compared before it is raised: start 30 still finds 29 and stores 30, and start
    // 31 finds 30 and prompts.
    GameOverStarts(1);
    EXPECT_TRUE(PopupShown()) << "the 31st start";
    EXPECT_EQ(Count(), 30) << "prompting does not count";
    // The prompt saves once as well although the count stays the same, hence 30 + 1.
    EXPECT_EQ(prefs.SaveCount(), 31);
    driver.Frames(kFadeFrames, kDt);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(RateUsManagerTest, StoredMinusOneIsNeverChangedNorSaved) {
    prefs.SetInt(kKey, -1);
    Build();
    // 40 starts are well past the threshold of 30, so a -1 treated as an ordinary count would have
    // risen and prompted by now.
    GameOverStarts(40);
    EXPECT_EQ(Count(), -1);
    EXPECT_EQ(prefs.SaveCount(), 0);
    EXPECT_FALSE(PopupShown());
}

TEST_F(RateUsManagerTest, DueCountOrAThresholdOfZeroPromptsAtEveryStartUntilAnswered) {
    const struct {
        int threshold;
        int stored;  // -2: absent
    } cases[] = {{0, -2}, {0, 5}, {30, 30}, {30, 45}};
    for (const auto& c : cases) {
        engine::SceneManager::Current().UnloadAll();
        prefs.DeleteAll();
        if (c.stored != -2) prefs.SetInt(kKey, c.stored);
        Build(c.threshold);
        GameOverStarts(1);
        EXPECT_TRUE(PopupShown()) << c.threshold << "/" << c.stored;
        EXPECT_EQ(Count(), c.stored == -2 ? 0 : c.stored) << c.threshold << "/" << c.stored;
    }
}

TEST_F(RateUsManagerTest, PressesDuringTheFadeInDoNothing) {
    prefs.SetInt(kKey, 30);
    Build();
    GameOverStarts(1);
    // 1 + 38 = 39 frames, just short of the full fade; the two further frames below carry it past
    // the end.
    driver.Frames(kFadeFrames - 2, kDt);
    for (engine::Button* b : {yes, later, never}) b->Press();
    EXPECT_EQ(Count(), 30);
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(PopupShown());
    driver.Frames(2, kDt);
    later->Press();
    EXPECT_EQ(Count(), 0) << "bound once the fade-in has completed";
}

TEST_F(RateUsManagerTest, YesOpensTheStorePageOnceStoresMinusOneAndHides) {
    prefs.SetInt(kKey, 30);
    Build();
    // Set after Build, so the manager has to read the link when Yes is pressed and not keep a copy
    // from its creation.
    manager->ANDROIDURL = "https://example.com/store/stepfall";
    PromptFully();
    // Taken after the prompt, which saves too, so that the difference below belongs to the answer
    // alone.
    const int saves = prefs.SaveCount();
    yes->Press();
    EXPECT_EQ(opened(), std::vector<std::string>{"https://example.com/store/stepfall"});
    EXPECT_EQ(Count(), -1);
    EXPECT_EQ(prefs.SaveCount(), saves + 1);
    // The fade-out runs from the press: after 39 frames the popup is still active, and the 40th
    // switches it off.
    driver.Frames(kFadeFrames - 1, kDt);
    EXPECT_TRUE(PopupShown()) << "still fading out";
    driver.Frame(kDt);
    EXPECT_FALSE(PopupShown());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    yes->Press();
    EXPECT_EQ(opened().size(), 1u) << "unbound once hidden";
    GameOverStarts(5);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Count(), -1);
}

TEST_F(RateUsManagerTest, LaterStartsCountingAgainAndPromptsAtTheThirtyFirstStart) {
    prefs.SetInt(kKey, 30);
    Build();
    PromptFully();
    later->Press();
    EXPECT_EQ(Count(), 0);
    driver.Frames(kFadeFrames, kDt);
    EXPECT_FALSE(PopupShown());
    // Later put the count back to 0, so these 30 starts only bring it to 30 again, and the next
    // one prompts.
    GameOverStarts(30);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Count(), 30);
    GameOverStarts(1);
    EXPECT_TRUE(PopupShown());
}

// The handlers stay bound while the popup fades out, so a second press answers again; but an
// answer never overwrites a stored -1 (a player who rated or refused is not asked again).
TEST_F(RateUsManagerTest, ASecondPressDuringTheFadeOutNeverUndoesMinusOne) {
    // Later is not final: it takes 30 to 0, and a Never or Yes after it still stores -1, with Yes
    // opening its link. Once -1 is stored, a further Yes opens nothing, which is why Never then
    // Yes has 0 links and Yes then Yes has 1.
    const struct {
        const char* label;
        char first;  // 'Y'es, 'L'ater, 'N'ever
        char second;
        int count;
        std::size_t links;
    } cases[] = {
        {"Yes then Later", 'Y', 'L', -1, 1},
        {"Never then Later", 'N', 'L', -1, 0},
        {"Never then Yes", 'N', 'Y', -1, 0},
        {"Yes then Yes", 'Y', 'Y', -1, 1},
        {"Later then Never", 'L', 'N', -1, 0},
        {"Later then Yes", 'L', 'Y', -1, 1},
    };
    for (const auto& c : cases) {
        engine::SceneManager::Current().UnloadAll();
        driver.links().opened.clear();
        // Also replaces the -1 that the previous case left in the store; without it the popup
        // would not come up again.
        prefs.SetInt(kKey, 30);
        Build();
        PromptFully();
        Answer(c.first);
        // 20 of the 40 fade-out frames, so the popup is still up for the second press.
        driver.Frames(kFadeFrames / 2, kDt);
        Answer(c.second);
        EXPECT_EQ(Count(), c.count) << c.label;
        EXPECT_EQ(opened().size(), c.links) << c.label;
        GameOverStarts(3);
        EXPECT_EQ(Count(), -1) << c.label;
    }
}

TEST_F(RateUsManagerTest, APromptWhileThePopupIsUpBindsOnceAndIsNotHiddenByAnOldFade) {
    prefs.SetInt(kKey, 30);
    Build();
    PromptFully();
    // The count is still 30 because nothing has been answered, so this start prompts again and
    // restarts the fade-in.
    GameOverStarts(1);  // a second game-over start while the popup is up (after a continue)
    never->Press();
    EXPECT_EQ(Count(), 30) << "the new fade-in holds the answers back too";
    driver.Frames(kFadeFrames, kDt);
    yes->Press();
    EXPECT_EQ(opened().size(), 1u) << "one press, one link";

    engine::SceneManager::Current().UnloadAll();
    prefs.DeleteAll();
    // With a threshold of 0, the 0 that Later stores is due at once, so a new prompt can arrive
    // while the popup is still fading out.
    Build(0);  // prompts at every game-over start
    PromptFully();
    later->Press();
    driver.Frames(kFadeFrames / 2, kDt);
    GameOverStarts(1);  // prompts again while the fade-out runs
    // 80 frames outlast both the 20 left of the old fade-out and the 40 of the new fade-in, so an
    // old fade still running would have hidden the popup by the check.
    driver.Frames(kFadeFrames * 2, kDt);
    EXPECT_TRUE(PopupShown()) << "the stale fade-out was stopped";
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    never->Press();
    EXPECT_EQ(Count(), -1) << "the new prompt's answers are bound";
}

TEST_F(RateUsManagerTest, AStorePageThatCannotBeOpenedCountsAsLaterWithAWarning) {
    // Two kinds of failure end the same way: the first four links are turned down before the
    // opener is called, while the last is handed over and the opener reports failure. The opener
    // records a link even when it fails, hence the expected 1.
    const struct {
        const char* url;
        bool openerFails;
    } cases[] = {
        {"", false},
        {"market://details?id=com.stepfall.game", false},
        {"javascript:alert(1)", false},
        {"https://example.com/; rm -rf ~", false},
        {"https://example.com/store", true},
    };
    for (const auto& c : cases) {
        engine::SceneManager::Current().UnloadAll();
        driver.links().opened.clear();
        // Set in both directions for each case, because the opener keeps its setting between
        // scenes.
        driver.links().succeeds = !c.openerFails;
        // Emptied so that the warning found below must come from this case.
        log.lines.clear();
        prefs.SetInt(kKey, 30);
        Build();
        manager->ANDROIDURL = c.url;
        PromptFully();
        yes->Press();
        EXPECT_EQ(opened().size(), c.openerFails ? 1u : 0u) << c.url << ": only web links reach the opener";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "RateUsManager: could not open the store page '" + std::string(c.url) +
                                                          "'; asking again later"))
            << c.url;
        EXPECT_EQ(Count(), 0) << c.url << ": counted as Later, not as a rating";
        driver.Frames(kFadeFrames, kDt);
        EXPECT_FALSE(PopupShown()) << c.url;
    }
}

TEST(RateUsManagerSettings, StoreLinksDefaultToWebPages) {
    const RateUsManager defaults;
    EXPECT_EQ(defaults.NumberOfLevelPlayedToShowRateUs, 30);
    // rfind with position 0 can match only at the very start, so a result of 0 means the link
    // begins with the prefix.
    EXPECT_EQ(defaults.ANDROIDURL.rfind("https://", 0), 0u);
    EXPECT_EQ(defaults.iOSURL.rfind("https://", 0), 0u);
}

}  // namespace
