#include <gtest/gtest.h>

#include "CanvasManagerTestScene.h"

namespace {

using canvas_test::ButtonLook;
using canvas_test::CanvasTest;
using canvas_test::kDisabled;
using canvas_test::kDt;
using canvas_test::kEnabled;

class CanvasManagerPanelTest : public CanvasTest {};

// Each conditional button is set from the run's state when the panel is due, and can be
// pressed from then on, while the panel is still fading in.
TEST_F(CanvasManagerPanelTest, GameOverSetsEachButtonFromItsCondition) {
    struct Case {
        const char* name;
        canvas_test::GameSceneDef def;
        ButtonLook withLife;
        ButtonLook withDiamond;
        ButtonLook freeRewards;
    };
    const Case cases[] = {
        {"99 diamonds", {.lives = 3, .diamonds = 99}, kEnabled, kDisabled, kEnabled},
        {"100 diamonds", {.lives = 3, .diamonds = 100}, kEnabled, kEnabled, kEnabled},
        {"0 lives", {.lives = 0, .diamonds = 0}, kDisabled, kDisabled, kEnabled},
        {"1 life", {.lives = 1}, kEnabled, kDisabled, kEnabled},
        {"no rewarded video on a device", {.rewardedReady = false}, kEnabled, kDisabled, kDisabled},
        {"development environment", {.editor = true, .rewardedReady = false}, kEnabled, kDisabled, kEnabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneManager::Current().UnloadAll();
        prefs.DeleteAll();
        LoadGame(c.def);
        ShowGameOver();
        EXPECT_TRUE(panel().activeSelf());
        EXPECT_EQ(canvas->canvasGroupGameOver->alpha, 0.0f) << "the fade starts from nothing";
        EXPECT_EQ(Look(*canvas->buttonContinueWithLife), c.withLife);
        EXPECT_EQ(Look(*canvas->buttonContinueWithDiamond), c.withDiamond);
        EXPECT_EQ(Look(*canvas->buttonGetFreeLife), c.freeRewards);
        EXPECT_EQ(Look(*canvas->buttonGetFreeDiamonds), c.freeRewards);
    }
}

// The restart button keeps its state through the 1 s fade-in and becomes interactable as it
// completes, when the conditions are read again: a rewarded video that became ready meanwhile
// enables both free-reward buttons.
TEST_F(CanvasManagerPanelTest, RestartBecomesInteractableWhenTheFadeInCompletes) {
    LoadGame({.rewardedReady = false});
    ShowGameOver();
    EXPECT_FALSE(canvas->buttonRestart->interactable);
    EXPECT_EQ(Look(*canvas->buttonGetFreeLife), kDisabled);

    engine::VideoAds::Simulated().SetReady("rewardedVideoZone", true);
    Wait(0.5f);
    const float halfway = canvas->canvasGroupGameOver->alpha;
    EXPECT_GT(halfway, 0.5f) << "quadratic ease-out";
    EXPECT_LT(halfway, 1.0f);
    Wait(0.5f - kDt);
    EXPECT_FALSE(canvas->buttonRestart->interactable);
    EXPECT_EQ(Look(*canvas->buttonGetFreeLife), kDisabled) << "read again only at the end";

    driver.Frame(kDt);
    EXPECT_EQ(canvas->canvasGroupGameOver->alpha, 1.0f);
    EXPECT_TRUE(canvas->buttonRestart->interactable);
    EXPECT_EQ(Look(*canvas->buttonGetFreeLife), kEnabled);
    EXPECT_EQ(Look(*canvas->buttonGetFreeDiamonds), kEnabled);
}

// RemoveListener takes all five out of play and leaves their looks; AddButtonListener
// re-reads the conditions.
TEST_F(CanvasManagerPanelTest, RemoveListenerStopsAllFiveAndAddButtonListenerReReads) {
    LoadGame({.diamonds = 100});
    ShowGameOver();
    Wait(1.0f);
    canvas->RemoveListener();
    for (engine::Button* b : {canvas->buttonContinueWithLife.Get(), canvas->buttonContinueWithDiamond.Get(),
                              canvas->buttonGetFreeLife.Get(), canvas->buttonGetFreeDiamonds.Get(),
                              canvas->buttonRestart.Get()})
        EXPECT_FALSE(b->interactable) << b->gameObject().name();
    EXPECT_EQ(canvas->buttonContinueWithDiamond->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);

    gm->SetDiamond(20);
    canvas->AddButtonListener();
    EXPECT_EQ(Look(*canvas->buttonContinueWithDiamond), kDisabled);
    EXPECT_EQ(Look(*canvas->buttonContinueWithLife), kEnabled);
    EXPECT_TRUE(canvas->buttonRestart->interactable);
}

}  // namespace
