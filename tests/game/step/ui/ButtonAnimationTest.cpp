#include <gtest/gtest.h>

#include <vector>

#include "CanvasManagerTestScene.h"
#include "game/step/ui/ButtonAnimation.h"

namespace {

using canvas_test::CanvasTest;
using canvas_test::kDt;

class ButtonAnimationTest : public CanvasTest {
protected:
    // The HUD's mask button with the press animation; its forwarded press opens the shop.
    game::ButtonAnimation& AnimatedMaskButton() {
        return buttonMask->gameObject().AddComponent<game::ButtonAnimation>();
    }
    bool ShopOpened() const { return canvas->canvasGroupMaskShop->interactable; }
    float ScaleOf(const engine::Button& b) const { return b.transform().GetLocalScale().x; }
};

// The press reaches the dispatch 0.2 s after the tap (8 frames of 1/40 s), also on a button that
// is not interactable, which the dispatch then ignores; the button is at half size then and back
// at its size 0.2 s later.
TEST_F(ButtonAnimationTest, APressIsForwardedAfterTheShrinkAndTheButtonGrowsBack) {
    for (const bool interactable : {true, false}) {
        SCOPED_TRACE(interactable);
        LoadGame();
        buttonMask->interactable = interactable;
        buttonMask->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        AnimatedMaskButton().OnPointerClick();
        driver.Frames(7, kDt);
        EXPECT_FALSE(ShopOpened());
        EXPECT_GT(ScaleOf(*buttonMask), 0.75f);
        driver.Frame(kDt);
        EXPECT_EQ(ShopOpened(), interactable);
        EXPECT_FLOAT_EQ(ScaleOf(*buttonMask), 0.75f);
        Wait(0.2f);
        EXPECT_FLOAT_EQ(ScaleOf(*buttonMask), 1.5f);
        EXPECT_FLOAT_EQ(buttonMask->transform().GetLocalScale().y, 1.5f);
    }
}

// Taps while the button is still animating: only the last tap of a quick series that lands in a
// shrink is forwarded (0.2 s after it), and the button always ends at its size at rest.
TEST_F(ButtonAnimationTest, QuickTapsForwardTheLastPressAndEndAtTheRestSize) {
    struct Case {
        const char* name;
        std::vector<int> tapFrames;  // frames after the first tap at which it is tapped again
        int forwardFrame;            // frame of the first forward (the first tap is frame 0)
    };
    const Case cases[] = {
        {"double tap while shrinking", {4}, 12},
        {"triple tap", {2, 4}, 12},
        {"tap while growing back", {10}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadGame();
        game::ButtonAnimation& press = AnimatedMaskButton();
        press.OnPointerClick();
        int frame = 0;
        int openedAt = -1;
        for (int tapFrame : c.tapFrames) {
            for (; frame < tapFrame; ++frame) {
                driver.Frame(kDt);
                if (openedAt < 0 && ShopOpened()) openedAt = frame + 1;
            }
            press.OnPointerClick();
        }
        for (; frame < 30; ++frame) {
            driver.Frame(kDt);
            if (openedAt < 0 && ShopOpened()) openedAt = frame + 1;
        }
        EXPECT_EQ(openedAt, c.forwardFrame);
        EXPECT_FALSE(press.IsAnimating());
        EXPECT_FLOAT_EQ(ScaleOf(*buttonMask), 1.0f);
    }
}

// A press on a panel button while its group is still sliding in stops only the press
// animation's own tweens: the slide goes on and the button arrives at its home.
TEST_F(ButtonAnimationTest, APressDuringTheGroupsSlideInLeavesTheSlideRunning) {
    LoadGame();
    engine::Button& restart = *canvas->buttonRestart;
    const float home = restart.transform().GetLocalPosition().x;
    restart.gameObject().AddComponent<game::ButtonAnimation>();
    ShowGameOver();  // the panel's groups slide in over 1 s
    Wait(0.3f);
    ASSERT_NE(restart.transform().GetLocalPosition().x, home);
    restart.GetComponent<game::ButtonAnimation>()->OnPointerClick();
    Wait(1.0f);
    EXPECT_FLOAT_EQ(restart.transform().GetLocalPosition().x, home);
    EXPECT_FLOAT_EQ(ScaleOf(restart), 1.0f);
}

}  // namespace
