#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "CanvasManagerTestScene.h"
#include "engine/tween/TweenService.h"
#include "game/step/background/ColorPrefs.h"

namespace {

using canvas_test::CanvasTest;
using canvas_test::kDisabled;
using canvas_test::kDt;
using canvas_test::kEnabled;
using engine::ShowResult;

// Counts the starts of a curtain closing for its lifetime; keep it local to a test body.
struct CurtainClosings {
    CurtainClosings() {
        count = 0;
        game::CanvasManager::OnAnimationTransitionInStart.Subscribe(&Count);
    }
    ~CurtainClosings() { game::CanvasManager::OnAnimationTransitionInStart.Unsubscribe(&Count); }
    CurtainClosings(const CurtainClosings&) = delete;
    CurtainClosings& operator=(const CurtainClosings&) = delete;
    static void Count() { ++count; }
    static inline int count = 0;
};

class CanvasManagerActionsTest : public CanvasTest {
protected:
    // The panel shown after a game over and faded in, every button usable.
    void GameOverPanelReady(const canvas_test::GameSceneDef& def) {
        LoadGame(def);
        player->isGameOver = true;  // what the player's game over leaves behind
        ShowGameOver();
        Wait(1.0f);
    }
    // A press of an object with this name, as the press animation of a button reports it.
    void PressNamed(const std::string& name, bool withButton = true, bool interactable = true) {
        engine::GameObject& go = scene().Create({.name = name});
        if (withButton) go.AddComponent<engine::Button>().interactable = interactable;
        canvas->OnClickedButton(go);
    }
    std::vector<engine::Button*> PanelButtons() const {
        return {canvas->buttonContinueWithLife, canvas->buttonContinueWithDiamond, canvas->buttonGetFreeLife,
                canvas->buttonGetFreeDiamonds, canvas->buttonRestart};
    }
    bool AnyPanelButtonInteractable() const {
        for (engine::Button* b : PanelButtons())
            if (b->interactable) return true;
        return false;
    }
};

// The first substring of the dispatch order that the name contains picks the one action;
// presses on objects without an interactable button are ignored.
TEST_F(CanvasManagerActionsTest, DispatchPicksTheFirstMatchingSubstringAndIgnoresDisabledButtons) {
    enum Action { kNone, kContinueLife, kContinueDiamond, kFreeLife, kFreeDiamonds, kRestart, kMask };
    struct Case {
        const char* name;
        Action expected;
        bool withButton = true;
        bool interactable = true;
    };
    const Case cases[] = {
        {"ButtonContinueWithLife", kContinueLife},
        {"ButtonContinueWithDiamond", kContinueDiamond},
        {"ButtonGet3Life", kFreeLife},
        {"ButtonGet300Diamonds", kFreeDiamonds},
        {"ButtonRestartGameOver", kRestart},
        {"ButtonMask", kMask},
        {"ShopButtonMask (1)", kMask},           // prefix and suffix
        {"GameOverButtonMask", kRestart},        // "GameOver" is tested first...
        {"ButtonMaskGameOver", kRestart},        // ...wherever it stands in the name
        {"ButtonGet3LifeContinueWithDiamond", kContinueDiamond},
        {"ContinueWithLife_GameOver", kContinueLife},
        {"ButtonPause", kNone},
        {"ButtonContinueWithLife", kNone, true, false},  // not interactable
        {"ButtonMask", kNone, false},                    // carries no button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(c.withButton ? (c.interactable ? "" : ", not interactable") : ", no button"));
        engine::SceneManager::Current().UnloadAll();
        prefs.DeleteAll();
        GameOverPanelReady({.lives = 3, .diamonds = 100, .editor = true});
        CurtainClosings closings;

        PressNamed(c.name, c.withButton, c.interactable);

        std::vector<Action> seen;
        if (gm->GetLife() == 2) seen.push_back(kContinueLife);
        if (gm->diamond() == 0) seen.push_back(kContinueDiamond);
        if (!Active(*canvas->buttonGetFreeLife)) seen.push_back(kFreeLife);
        if (!Active(*canvas->buttonGetFreeDiamonds)) seen.push_back(kFreeDiamonds);
        if (CurtainClosings::count == 1) seen.push_back(kRestart);
        if (canvas->canvasGroupMaskShop->interactable) seen.push_back(kMask);
        EXPECT_EQ(seen, c.expected == kNone ? std::vector<Action>{} : std::vector<Action>{c.expected});
    }
}

// A continue takes all five buttons out of play at once, spends its price, and gives the run
// back to the player; the panel fades out and hands the buttons back as it hides. Pressed
// during the fade-in, whose end does not hand them back early.
TEST_F(CanvasManagerActionsTest, ContinueSpendsItsPriceAndHandsTheRunBack) {
    struct Case {
        const char* button;
        canvas_test::GameSceneDef def;
        const char* lifeText;
        const char* diamondText;
        int lives;
        int diamonds;
    };
    const Case cases[] = {
        {"ButtonContinueWithLife", {.lives = 2, .diamonds = 100}, "x 1", "x 100", 1, 100},
        {"ButtonContinueWithDiamond", {.lives = 0, .diamonds = 100}, "x 0", "x 0", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::SceneManager::Current().UnloadAll();
        prefs.DeleteAll();
        LoadGame(c.def);
        player->isGameOver = true;
        const engine::Vec3 fallen = player->transform().GetPosition();
        ShowGameOver();
        Wait(0.5f);
        ASSERT_TRUE(canvas->buttonContinueWithLife->interactable || canvas->buttonContinueWithDiamond->interactable);

        PressNamed(c.button);
        EXPECT_FALSE(AnyPanelButtonInteractable());
        EXPECT_EQ(gm->GetLife(), c.lives);
        EXPECT_EQ(gm->diamond(), c.diamonds);
        EXPECT_EQ(canvas->lifeText->text, c.lifeText);
        EXPECT_EQ(canvas->diamondText->text, c.diamondText);
        EXPECT_FALSE(player->isGameOver) << "the player was continued";
        EXPECT_NE(player->transform().GetPosition(), fallen) << "and put back on a step";
        driver.Frame(kDt);
        EXPECT_GT(canvas->canvasGroupGameOver->alpha, 0.9f) << "the fade-out starts from 1";

        Wait(0.5f - kDt);  // the fade-in would have ended here
        EXPECT_FALSE(AnyPanelButtonInteractable());
        EXPECT_TRUE(panel().activeSelf());
        Wait(0.5f);
        EXPECT_EQ(canvas->canvasGroupGameOver->alpha, 0.0f);
        EXPECT_FALSE(panel().activeSelf());
        EXPECT_TRUE(canvas->buttonRestart->interactable) << "re-evaluated at the end of the fade-out";
        EXPECT_EQ(Look(*canvas->buttonContinueWithDiamond), c.diamonds >= 100 ? kEnabled : kDisabled);

        // The next game over shows the panel again from the start.
        ShowGameOver();
        EXPECT_TRUE(panel().activeSelf());
        EXPECT_EQ(canvas->canvasGroupGameOver->alpha, 0.0f);
        Wait(1.0f);
        EXPECT_EQ(canvas->canvasGroupGameOver->alpha, 1.0f);
    }
}

// A free reward is granted only for a video watched to the end; whatever the outcome the
// buttons come back and the used one is gone until the scene is reloaded.
TEST_F(CanvasManagerActionsTest, FreeRewardButtonIsUsedOncePerSceneWhateverTheOutcome) {
    struct Case {
        const char* name;
        bool diamonds;  // the free-diamonds button, else the free-life one
        bool editor;
        ShowResult outcome;  // of the video on a device
        float delay;         // real seconds the video plays
        bool granted;
    };
    const Case cases[] = {
        {"life, finished", false, false, ShowResult::Finished, 0.0f, true},
        {"life, skipped", false, false, ShowResult::Skipped, 0.0f, false},
        {"life, failed", false, false, ShowResult::Failed, 0.0f, false},
        {"life, development environment", false, true, ShowResult::Failed, 0.0f, true},
        {"diamonds, finished after 0.5 s", true, false, ShowResult::Finished, 0.5f, true},
        {"diamonds, skipped", true, false, ShowResult::Skipped, 0.0f, false},
        {"diamonds, failed", true, false, ShowResult::Failed, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneManager::Current().UnloadAll();
        prefs.DeleteAll();
        engine::VideoAds::Reset();
        engine::VideoAds::Simulated().settings.outcome = c.outcome;
        engine::VideoAds::Simulated().settings.delay = c.delay;
        GameOverPanelReady({.lives = 0, .diamonds = 50, .editor = c.editor});
        engine::Button& used = c.diamonds ? *canvas->buttonGetFreeDiamonds : *canvas->buttonGetFreeLife;
        engine::Button& other = c.diamonds ? *canvas->buttonGetFreeLife : *canvas->buttonGetFreeDiamonds;
        ASSERT_EQ(Look(used), kEnabled);
        ASSERT_EQ(Look(*canvas->buttonContinueWithDiamond), kDisabled);

        canvas->OnClickedButton(used.gameObject());
        if (c.delay > 0.0f) {
            EXPECT_FALSE(AnyPanelButtonInteractable()) << "no second action while the video plays";
            EXPECT_TRUE(panel().activeSelf()) << "the panel stays during the video";
            Wait(c.delay);
        }
        EXPECT_FALSE(used.gameObject().activeSelf());
        EXPECT_TRUE(other.gameObject().activeSelf());
        EXPECT_TRUE(canvas->buttonRestart->interactable);
        if (c.diamonds) {
            EXPECT_EQ(gm->diamond(), c.granted ? 250 : 50);
            EXPECT_EQ(canvas->diamondText->text, c.granted ? "x 250" : "x 50");
            EXPECT_EQ(Look(*canvas->buttonContinueWithDiamond), c.granted ? kEnabled : kDisabled);
            EXPECT_EQ(gm->GetLife(), 0);
        } else {
            EXPECT_EQ(gm->GetLife(), c.granted ? 3 : 0);
            EXPECT_EQ(canvas->lifeText->text, c.granted ? "x 3" : "x 0");
            EXPECT_EQ(Look(*canvas->buttonContinueWithLife), c.granted ? kEnabled : kDisabled);
            EXPECT_EQ(gm->diamond(), 50);
        }

        // Gone at the next game over of the same scene too.
        canvas->SetCanvasGroupGameOverAlpha(1.0f, 0.0f);
        Wait(1.0f);
        ShowGameOver();
        Wait(1.0f);
        EXPECT_FALSE(used.gameObject().activeSelf());
        EXPECT_TRUE(other.gameObject().activeSelf());
    }
}

// The free reward on top of a count near the 32-bit maximum once wrapped it negative.
TEST_F(CanvasManagerActionsTest, FreeRewardsHoldCountsAtTheMaximum) {
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const bool diamonds : {true, false}) {
        SCOPED_TRACE(diamonds ? "diamonds" : "life");
        engine::SceneManager::Current().UnloadAll();
        prefs.DeleteAll();
        engine::VideoAds::Reset();
        GameOverPanelReady({.lives = diamonds ? 0 : kMax - 1, .diamonds = diamonds ? kMax - 100 : 0, .editor = true});
        canvas->OnClickedButton((diamonds ? canvas->buttonGetFreeDiamonds : canvas->buttonGetFreeLife)->gameObject());
        if (diamonds) {
            EXPECT_EQ(gm->diamond(), kMax);
            EXPECT_EQ(canvas->diamondText->text, "x " + std::to_string(kMax));
        } else {
            EXPECT_EQ(gm->GetLife(), kMax);
        }
    }
}

// Open: visible over 1 s, usable at once; the close button bound once however often it opens.
// Close: not usable at once, lets touches through and hides when the fade ends.
TEST_F(CanvasManagerActionsTest, MaskShopOpensAndClosesWithOneBoundCloseButton) {
    LoadGame();
    engine::CanvasGroup& shop = *canvas->canvasGroupMaskShop;
    shop.gameObject().SetActive(false);
    canvas->OnClickedButton(buttonMask->gameObject());
    EXPECT_TRUE(shop.gameObject().activeSelf());
    EXPECT_EQ(shop.alpha, 0.0f);
    EXPECT_TRUE(shop.interactable);
    EXPECT_TRUE(shop.blocksRaycasts);
    canvas->OnClickedButtonMask();
    EXPECT_EQ(canvas->buttonCloseMask->onClick.listenerCount(), 1);
    Wait(1.0f);
    EXPECT_EQ(shop.alpha, 1.0f);

    canvas->buttonCloseMask->Press();
    EXPECT_FALSE(shop.interactable);
    EXPECT_TRUE(shop.blocksRaycasts) << "until the fade ends";
    Wait(1.0f - kDt);
    EXPECT_TRUE(shop.gameObject().activeSelf());
    EXPECT_GT(shop.alpha, 0.0f);
    driver.Frame(kDt);
    EXPECT_FALSE(shop.blocksRaycasts);
    EXPECT_EQ(shop.alpha, 0.0f);
    EXPECT_FALSE(shop.gameObject().activeSelf());

    // Opened again while the close fade runs: the close's end does not hide it.
    canvas->OnClickedButtonMask();
    canvas->CloseButtonMask();
    canvas->OnClickedButtonMask();
    Wait(1.5f);
    EXPECT_TRUE(shop.gameObject().activeSelf());
    EXPECT_EQ(shop.alpha, 1.0f);
}

// Restart stops every tween, slides the button groups out and closes the curtain. Once the
// screen is covered it stores the colour the camera shows at that moment, saves and reloads:
// the new scene opens on that colour with a fresh run controller and the same ads manager.
TEST_F(CanvasManagerActionsTest, RestartStoresTheCoveredColourAndReloadsTheScene) {
    GameOverPanelReady({.diamonds = 10});
    const engine::Ref<game::GameManager> oldRunController = gm;
    const engine::ObjectId adsId = game::AdsManager::instance()->GetId();
    engine::Transform& firstButton = *panelButtons->transform().GetChild(0);
    engine::Transform& secondButton = *panelButtons->transform().GetChild(1);
    const float home = firstButton.GetLocalPosition().x;

    float unrelated = 0.0f;
    bool unrelatedCompleted = false;
    engine::TweenService::Current().To(&unrelated, 1.0f, 5.0f).OnComplete([&] { unrelatedCompleted = true; });
    driver.Frame(kDt);
    const float unrelatedAtPress = unrelated;
    ASSERT_GT(unrelatedAtPress, 0.0f);

    CurtainClosings closings;
    const int savesBefore = prefs.SaveCount();
    canvas->OnClickedButton(canvas->buttonRestart->gameObject());
    EXPECT_EQ(CurtainClosings::count, 1);
    EXPECT_TRUE(curtain->gameObject().activeSelf());
    EXPECT_TRUE(canvas->buttonRestart->interactable) << "taken out of play only once covered";

    // The camera's colour keeps changing while the curtain closes; the one shown when the
    // screen is covered is the one kept.
    engine::Color last{};
    int frames = 0;
    while (oldRunController && frames < 100) {
        last = {0.01f * static_cast<float>(frames), 0.5f, 0.25f, 1.0f};
        camera->backgroundColor = last;
        driver.Frame(kDt);
        ++frames;
        if (frames == 10 && oldRunController) {
            EXPECT_GT(firstButton.GetLocalPosition().x, home) << "the first button slides out to the right";
            EXPECT_LT(secondButton.GetLocalPosition().x, home) << "the second to the left";
            EXPECT_EQ(unrelated, unrelatedAtPress) << "stopped, not completed";
        }
    }
    ASSERT_FALSE(oldRunController) << "the scene was reloaded";
    EXPECT_NEAR(frames * kDt, 0.6f + 0.2f, 2 * kDt) << "the slide, then the covered wait";
    EXPECT_FALSE(unrelatedCompleted);
    EXPECT_EQ(game::ColorPrefs::GetColor("BACKGROUND_COLOR"), last);
    EXPECT_GT(prefs.SaveCount(), savesBefore);

    // The reloaded scene.
    EXPECT_EQ(camera->backgroundColor, last);
    EXPECT_NE(gm, nullptr);
    ASSERT_NE(game::AdsManager::instance(), nullptr);
    EXPECT_EQ(game::AdsManager::instance()->GetId(), adsId);
    std::vector<game::AdsManager*> adsManagers;
    engine::SceneManager::Current().activeScene()->FindObjectsOfType(adsManagers);
    engine::SceneManager::Current().persistentScene().FindObjectsOfType(adsManagers);
    EXPECT_EQ(adsManagers.size(), 1u);
    driver.Frame(kDt);
    EXPECT_EQ(canvas->diamondText->text, "x 10");
    EXPECT_FALSE(panel().activeSelf());
}

}  // namespace
