/*
 * Nests three objects, with a canvas group on the upper two and a button on the lowest, and checks
 * that the alpha, interactability and raycast blocking reported for an object combine its own
 * group with those above it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

using engine::CanvasGroup;

namespace {

class CanvasGroupTest : public EngineTest {};

TEST_F(CanvasGroupTest, GroupsCombineThroughEveryParent) {
    auto& outer = scene().Create({.name = "Outer"});
    auto& inner = scene().Create({.name = "Inner", .parent = &outer.transform()});
    auto& leaf = scene().Create({.name = "Leaf", .parent = &inner.transform()});
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    auto& button = leaf.AddComponent<engine::Button>();
    outerGroup.alpha = 0.5f;
    innerGroup.alpha = 0.4f;

    // The leaf has no group of its own, so it gets 0.5 x 0.4 = 0.2, while the outer object keeps
    // its own 0.5.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.2f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(outer), 0.5f);
    EXPECT_TRUE(button.IsInteractable());

    // A group further up wins over a nearer one that allows interaction.
    outerGroup.interactable = false;
    innerGroup.interactable = true;
    EXPECT_FALSE(CanvasGroup::IsInteractable(leaf));
    EXPECT_FALSE(button.IsInteractable());
    outerGroup.interactable = true;
    innerGroup.interactable = false;
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(CanvasGroup::IsInteractable(outer));

    outerGroup.blocksRaycasts = false;
    EXPECT_FALSE(CanvasGroup::BlocksRaycasts(leaf));
    EXPECT_FALSE(CanvasGroup::BlocksRaycasts(inner));

    // A disabled group counts for nothing.
    innerGroup.SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    // The inner group still has interactable set to false, so only its being disabled lets the
    // button answer again.
    EXPECT_TRUE(button.IsInteractable());
    button.interactable = false;
    EXPECT_FALSE(button.IsInteractable());
}

}  // namespace
