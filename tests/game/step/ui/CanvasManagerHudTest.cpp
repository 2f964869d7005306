/*
 * Checks the canvas labels and fades on a complete game scene that the shared fixture builds anew.
 * Stored values go in before the scene loads; the tests then drive the run controller or the
 * canvas directly and read back label texts, alphas and active flags. Time passes only in
 * simulated frames of `kDt`, so fade timings are exact frame counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "CanvasManagerTestScene.h"

namespace {

using canvas_test::CanvasTest;
using canvas_test::kDt;

class CanvasManagerHudTest : public CanvasTest {};

TEST_F(CanvasManagerHudTest, SceneStartFillsTheHudFromTheStoredState) {
    struct Case {
        const char* name;
        canvas_test::GameSceneDef def;
        const char* best;
        const char* last;
        const char* lives;
        const char* diamonds;
    };
    // A field left at -1 is not stored at all, which differs from a stored 0: absent lives show "x
    // 3", stored ones "x 0".
    const Case cases[] = {
        {"first start after installation", {}, "best: 0", "Last: 0", "x 3", "x 0"},
        {"a returning player", {.best = 12, .last = 7, .lives = 0, .diamonds = 140}, "best: 12", "Last: 7", "x 0",
         "x 140"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // `LoadGame` writes only the fields a case sets, so without the wipe a value from an
        // earlier case would survive into the next. The old scene goes first, so nothing it might
        // store while unloading outlives the wipe.
        engine::SceneManager::Current().UnloadAll();
        prefs.DeleteAll();
        LoadGame(c.def);
        EXPECT_EQ(canvas->bestScoreText->text, c.best);
        EXPECT_EQ(canvas->lastScoreText->text, c.last);
        // Zero even with a stored last score of 7: the running score begins afresh.
        EXPECT_EQ(canvas->scoreText->text, "0");
        EXPECT_EQ(canvas->lifeText->text, c.lives);
        EXPECT_EQ(canvas->diamondText->text, c.diamonds);
        EXPECT_EQ(canvas->maxFreeDiamondText->text, "Get 200");
        EXPECT_EQ(canvas->maxfreeLifeText->text, "Get 3");

        EXPECT_EQ(canvas->alphaInstruction(), 1.0f);
        EXPECT_EQ(canvas->canvasGroupGameOver->alpha, 0.0f);
        EXPECT_FALSE(panel().activeSelf()) << "the game-over panel starts hidden";
        EXPECT_EQ(canvas->canvasGroupMaskShop->alpha, 0.0f);
        EXPECT_TRUE(canvas->canvasGroupMaskShop->gameObject().activeSelf()) << "left as the scene has it";
    }
}

// The best label follows the points only once they beat the best loaded at scene start.
TEST_F(CanvasManagerHudTest, LabelsFollowPointsAndDiamondsWhileEnabled) {
    LoadGame({.best = 5});
    gm->OnStart();
    EXPECT_EQ(canvas->scoreText->text, "0");
    gm->AddPoint(2);
    gm->AddPoint(3);
    EXPECT_EQ(canvas->scoreText->text, "5");
    EXPECT_EQ(canvas->bestScoreText->text, "best: 5") << "equal to the best is no new best";
    gm->AddPoint(1);
    EXPECT_EQ(canvas->scoreText->text, "6");
    EXPECT_EQ(canvas->bestScoreText->text, "best: 6");
    gm->SetDiamond(17);
    EXPECT_EQ(canvas->diamondText->text, "x 17");

    // Deactivated, it stops listening; activated again, it follows again.
    canvas->SetEnabled(false);
    gm->AddPoint(1);
    gm->SetDiamond(3);
    EXPECT_EQ(canvas->scoreText->text, "6");
    EXPECT_EQ(canvas->diamondText->text, "x 17");
    canvas->SetEnabled(true);
    gm->AddPoint(1);
    gm->SetDiamond(4);
    // 6 + 1 + 1: the point made while the canvas was off still counts, so the label shows the
    // controller's total, not a tally of its own.
    EXPECT_EQ(canvas->scoreText->text, "8");
    EXPECT_EQ(canvas->diamondText->text, "x 4");
}

// Both fades end exactly on their target; a fade to 0 hides its layer. The instruction fade
// leaves the buttons alone, the panel fade hands them back.
TEST_F(CanvasManagerHudTest, AlphaTweensEndOnTheirTargetAndHideAtZero) {
    LoadGame();
    engine::GameObject& instruction = canvas->canvasGroupInstruction->gameObject();
    canvas->SetCanvasGroupInstructionAlpha(1.0f, 0.0f);
    // Half of the 1 s fade. Ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way, leaving about
    // 0.25.
    Wait(0.5f);
    EXPECT_GT(canvas->alphaInstruction(), 0.0f);
    EXPECT_LT(canvas->alphaInstruction(), 0.5f) << "quadratic ease-out: more than half gone at half time";
    Wait(0.5f);
    EXPECT_EQ(canvas->alphaInstruction(), 0.0f);
    EXPECT_FALSE(instruction.activeSelf());
    EXPECT_FALSE(canvas->buttonRestart->interactable);

    // The fade to 0 deactivated the object, so it is switched on again; the check below then shows
    // that ending at 0.75 leaves it active.
    instruction.SetActive(true);
    canvas->SetCanvasGroupInstructionAlpha(0.0f, 0.75f);
    Wait(1.0f);
    EXPECT_EQ(canvas->alphaInstruction(), 0.75f);
    EXPECT_TRUE(instruction.activeSelf());

    // The panel is opened by hand, without the game-over sequence, so the restart button can only
    // be enabled by the fade itself.
    panel().SetActive(true);
    canvas->SetCanvasGroupGameOverAlpha(0.0f, 0.6f);
    // 39 of the fade's 40 frames; the next one completes it.
    Wait(1.0f - kDt);
    EXPECT_FALSE(canvas->buttonRestart->interactable);
    Wait(kDt);
    EXPECT_EQ(canvas->canvasGroupGameOver->alpha, 0.6f);
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_TRUE(canvas->buttonRestart->interactable) << "the buttons are handed back";
}

}  // namespace
