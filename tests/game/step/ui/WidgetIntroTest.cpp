#include <gtest/gtest.h>

#include "CanvasManagerTestScene.h"
#include "engine/tween/Ease.h"
#include "game/step/core/InputTouch.h"
#include "game/step/ui/AnimationScore.h"
#include "game/step/ui/AnimationTextTuto.h"

namespace {

using canvas_test::CanvasTest;
using canvas_test::kDt;

constexpr float kScreenHeight = 1920.0f;
constexpr float kScreenWidth = 1080.0f;

class WidgetIntroTest : public CanvasTest {
protected:
    // A UI element under the canvas, made on the live scene (its hooks run at once).
    engine::GameObject& Element(const char* name, engine::Transform& parent, engine::Vec2 at) {
        auto& go = scene().Create({.name = name, .parent = &parent, .localPosition = {at.x, at.y, 0.0f}});
        go.AddComponent<engine::RectTransform>();
        return go;
    }
    engine::Transform& CanvasRoot() const { return canvas->transform(); }
    static void CurtainStartsOpening() { game::CanvasManager::OnAnimationTransitionOutStart.Raise(); }
};

// The score label is lifted to twice the screen height when the curtain starts opening, waits
// its delay, and drops back over 1 s with back ease-out 0.6. It listens from its activation, so
// a curtain that opens before the label's first frame still drops it; it reacts once.
TEST_F(WidgetIntroTest, TheScoreLabelDropsInOnceWhenTheCurtainOpens) {
    LoadGame();
    engine::GameObject& label = Element("Score", CanvasRoot(), {30.0f, 500.0f});
    label.AddComponent<game::AnimationScore>().delay = 0.5f;
    CurtainStartsOpening();  // before the label has had a frame
    const auto y = [&] { return label.transform().GetLocalPosition().y; };
    EXPECT_FLOAT_EQ(y(), 2.0f * kScreenHeight);
    EXPECT_FLOAT_EQ(label.transform().GetLocalPosition().x, 30.0f);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(y(), 2.0f * kScreenHeight) << "still waiting";
    Wait(0.5f);
    const float expected = 2.0f * kScreenHeight + (500.0f - 2.0f * kScreenHeight) * engine::EaseValue(engine::Ease::OutBack, 0.5f, 0.6f);
    EXPECT_NEAR(y(), expected, 0.05f);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(y(), 500.0f);
    CurtainStartsOpening();
    Wait(0.1f);
    EXPECT_FLOAT_EQ(y(), 500.0f) << "once per scene";

    // Not a UI element: it stays where it is, and stops listening.
    engine::GameObject& plain = scene().Create({.name = "Plain", .localPosition = {1.0f, 2.0f, 0.0f}});
    plain.AddComponent<game::AnimationScore>();
    CurtainStartsOpening();
    Wait(1.0f);
    EXPECT_EQ(plain.transform().GetLocalPosition(), (engine::Vec3{1.0f, 2.0f, 0.0f}));
}

class TutorialHintTest : public WidgetIntroTest {
protected:
    void BuildHint() {
        LoadGame();
        hint = &Element("Hint", CanvasRoot(), {0.0f, -300.0f});
        right = &Element("HintRight", hint->transform(), {250.0f, 0.0f});
        left = &Element("HintLeft", hint->transform(), {-250.0f, 0.0f});
        tuto = &hint->AddComponent<game::AnimationTextTuto>();
        tuto->textLeft = left->GetComponent<engine::RectTransform>();
        tuto->textRight = right->GetComponent<engine::RectTransform>();
    }
    float X(engine::GameObject* go) const { return go->transform().GetLocalPosition().x; }
    float ScaleOf(engine::GameObject* go) const { return go->transform().GetLocalScale().x; }

    engine::GameObject* hint = nullptr;
    engine::GameObject* right = nullptr;
    engine::GameObject* left = nullptr;
    game::AnimationTextTuto* tuto = nullptr;
};

// The hint's children slide in from beyond the edges (first from the right) when the curtain
// opens; each touch pulses its side's text down to 0.8 and back, each half taking half the
// player's jump time.
TEST_F(TutorialHintTest, TheHintSlidesInAndPulsesTheTouchedSide) {
    BuildHint();
    CurtainStartsOpening();
    EXPECT_FLOAT_EQ(X(right), 2.0f * kScreenWidth);
    EXPECT_FLOAT_EQ(X(left), -2.0f * kScreenWidth);
    Wait(1.0f);
    EXPECT_FLOAT_EQ(X(right), 250.0f);
    EXPECT_FLOAT_EQ(X(left), -250.0f);

    const float half = player->animTime * 0.5f;
    ASSERT_FLOAT_EQ(tuto->animTime(), half);
    for (bool leftSide : {true, false, true}) {
        SCOPED_TRACE(leftSide);
        engine::GameObject* pulsed = leftSide ? left : right;
        engine::GameObject* other = leftSide ? right : left;
        (leftSide ? game::InputTouch::OnTouchLeft : game::InputTouch::OnTouchRight).Raise();
        driver.Seconds(half, 0.01f);
        EXPECT_NEAR(ScaleOf(pulsed), 0.8f, 1e-5f);
        EXPECT_FLOAT_EQ(ScaleOf(other), 1.0f);
        driver.Seconds(half, 0.01f);
        EXPECT_NEAR(ScaleOf(pulsed), 1.0f, 1e-5f);
    }
}

// Two seconds after the first touch the children slide out (back ease-in, 1 s) and the hint is
// deactivated, its children back at home; later touches pulse but never schedule a second
// slide-out, and the hint stays gone for the rest of the scene.
TEST_F(TutorialHintTest, TheHintLeavesTwoSecondsAfterTheFirstTouchOnce) {
    BuildHint();
    CurtainStartsOpening();
    Wait(1.0f);
    game::InputTouch::OnTouchLeft.Raise();
    Wait(1.0f);
    game::InputTouch::OnTouchRight.Raise();  // no second slide-out
    Wait(1.0f);
    EXPECT_TRUE(hint->activeSelf());
    Wait(0.5f);
    EXPECT_GT(X(right), 250.0f) << "on its way out to the right";
    EXPECT_LT(X(left), -250.0f);
    Wait(0.5f);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FLOAT_EQ(X(right), 250.0f);
    EXPECT_FLOAT_EQ(X(left), -250.0f);
    game::InputTouch::OnTouchRight.Raise();
    CurtainStartsOpening();
    Wait(4.0f);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_TRUE(tuto->firstTouchDone);
}

}  // namespace
