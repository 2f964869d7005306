/*
 * Checks the scenery and overlays of the "Game" scene: the clouds and colour wash behind the
 * world, the shadow under the player, and the rate-us popup above the game-over panel. Each test
 * loads the scene through the fixture, runs some frames so that the components can update, then
 * reads the resulting state from the scene's objects. The popup test also sends a tap through the
 * input path and asks the UI which object lies at a screen point. Anything a test stores in the
 * preferences has to be there before the scene loads.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererExtensions.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "game/step/background/ParallaxSprite.h"
#include "game/step/background/RotateShadow.h"
#include "game/step/background/UpdateSpriteColor.h"
#include "game/step/monetisation/RateUsManager.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/CanvasManager.h"

namespace content_test {
namespace {

// Walks up the parent chain and counts the ancestor itself as a match. A null object gives false,
// so the result of a hit test that found nothing can be passed straight in.
bool IsBelow(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (const engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

// The component's object must carry a RectTransform. The result is in screen coordinates, the same
// ones the hit tests and driver.Tap take.
engine::Vec2 CentreOf(const engine::Component& c) {
    return c.GetComponent<engine::RectTransform>()->ScreenRect().center();
}

// Whatever sorting order a cloud gets from its scale, it is drawn under every platform, the
// wall, the spikes and the player: the backdrop's layers lie below the world's.
TEST_F(GameSceneTest, BackgroundLiesOnLayersBelowTheWorld) {
    LoadGame();
    driver.Frames(2, kDt);
    auto* gm = Find<game::GameManager>();
    ASSERT_NE(gm->paralaxSpritePrefab, nullptr);
    const auto clouds = FindAll<game::ParallaxSprite>();
    ASSERT_GE(clouds.size(), 10u);
    EXPECT_EQ(gm->paralaxSpriteList.size(), static_cast<std::size_t>(gm->parallaxPoolSize));
    int placed = 0, visible = 0;
    for (game::ParallaxSprite* c : clouds) {
        ASSERT_TRUE(c->rend);
        // The renderer must sit on the cloud's own object, because the loop over all renderers
        // below recognises a cloud by finding a ParallaxSprite beside it.
        EXPECT_EQ(c->rend->gameObject().GetComponent<game::ParallaxSprite>(), c);
        EXPECT_LT(c->rend->sortingLayer, 0);
        EXPECT_LT(c->rend->color.a, 0.3f) << "faint: low contrast on every palette colour";
        placed += c->gameObject().activeInHierarchy();
        visible += c->gameObject().activeInHierarchy() && c->IsVisibleByCam();
    }
    // Clouds placed in the scene are active and pooled ones are not, so the active count is the
    // total less the pool: 30 clouds with a pool of 20 would leave 10.
    EXPECT_EQ(placed, static_cast<int>(clouds.size()) - gm->parallaxPoolSize) << "the pool starts free";
    EXPECT_GE(visible, 5) << "the first view shows clouds";
    auto* backdrop = Find<game::UpdateSpriteColor>();
    ASSERT_NE(backdrop, nullptr);
    int backgroundRenderers = 0;
    for (engine::SpriteRenderer* r : FindAll<engine::SpriteRenderer>()) {
        // A renderer belongs to the background if it shares its object with a cloud or is the wash
        // itself; every other one has to be on layer 0.
        const bool background = r->GetComponent<game::ParallaxSprite>() || r == backdrop->image.Get();
        backgroundRenderers += background;
        if (!background) {
            EXPECT_EQ(r->sortingLayer, 0) << r->gameObject().name();
        } else if (r != backdrop->image.Get()) {
            EXPECT_GT(r->sortingLayer, backdrop->image->sortingLayer) << "the clouds over the wash";
        }
    }
    // One renderer for each cloud plus one for the wash. This also shows that the split above
    // really found them all.
    EXPECT_EQ(backgroundRenderers, static_cast<int>(clouds.size()) + 1);
}

TEST_F(GameSceneTest, BackdropFillsTheViewInTheCameraColourAndFollowsTheCamera) {
    LoadGame();
    driver.Frames(2, kDt);
    auto* backdrop = Find<game::UpdateSpriteColor>();
    engine::Camera* camera = game().mainCamera();
    const engine::Bounds b = backdrop->image->bounds();
    // The orthographic size is half the view's height: 12.5 gives a view 25 high and, on a 1080 x
    // 1920 screen, 14.0625 wide.
    const float h = 2.0f * camera->orthographicSize;
    EXPECT_NEAR(b.size().y, h, 1e-3f);
    EXPECT_NEAR(b.size().x, h * camera->aspect(), 1e-3f);
    EXPECT_NEAR(b.center.x, camera->transform().GetPosition().x, 1e-4f);
    EXPECT_NEAR(b.center.y, camera->transform().GetPosition().y, 1e-4f);
    EXPECT_TRUE(engine::RendererExtensions::IsVisibleFrom(*backdrop->image, *camera));
    camera->backgroundColor = {0.5f, 0.3f, 0.7f, 1.0f};
    driver.Frame(kDt);
    // The colour arrives in whole steps of 1/255, rounded down: 0.5 * 255 = 127.5 becomes 127, and
    // 0.3 * 255 = 76.5 becomes 76. Comparing with the camera's own floats would fail.
    EXPECT_FLOAT_EQ(backdrop->image->color.r, 127 / 255.0f);
    EXPECT_FLOAT_EQ(backdrop->image->color.g, 76 / 255.0f);
    EXPECT_FLOAT_EQ(backdrop->image->color.b, 178 / 255.0f);
}

TEST_F(GameSceneTest, ShadowUnderThePlayerTurnsWithIt) {
    LoadGame();
    auto* player = Find<game::PlayerManager>();
    auto* shadow = Find<game::RotateShadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->playerTransform.Get(), &player->transform());
    EXPECT_LT(shadow->transform().GetPosition().y, player->transform().GetPosition().y) << "under the player";
    for (int i = 0; i < 20; ++i) {
        // The turn is set before the frame, so the shadow has to catch up within that same frame.
        // A turn about z alone shows only in the quaternion's z and w, the sine and cosine of half
        // the angle: 26 degrees gives about 0.225 and 0.974.
        player->transform().SetEulerZ(static_cast<float>(i) * 13.0f);
        driver.Frame(kDt);
        EXPECT_NEAR(shadow->transform().GetRotation().z, player->transform().GetRotation().z, 1e-6f) << i;
        EXPECT_NEAR(shadow->transform().GetRotation().w, player->transform().GetRotation().w, 1e-6f) << i;
    }
}

// Due at this game over: the popup fades in over the game-over panel, which fades in a second
// later, and takes the taps meant for the panel until it is answered.
TEST_F(GameSceneTest, RateUsPopupLiesOverTheGameOverPanelAndTakesItsTaps) {
    prefs.SetInt(game::RateUsManager::kCountKey, 30);
    LoadGame();
    driver.Frames(20, kDt);
    auto* rateUs = Find<game::RateUsManager>();
    auto* canvas = Find<game::CanvasManager>();
    ASSERT_NE(rateUs, nullptr);
    Find<game::PlayerManager>()->LaunchGameOver();
    // Three seconds, enough for the popup's fade and for the panel's, which starts a second later.
    driver.Frames(120, kDt);
    ASSERT_TRUE(canvas->canvasGroupGameOver->gameObject().activeInHierarchy());
    engine::GameObject& popup = rateUs->popupCanvasGroup->gameObject();
    ASSERT_TRUE(popup.activeInHierarchy());
    EXPECT_FLOAT_EQ(rateUs->popupCanvasGroup->alpha, 1.0f);

    const engine::Vec2 restart = CentreOf(*canvas->buttonRestart);
    // The topmost object may be any child of the popup, so the test asks for its ancestry and not
    // for one particular object.
    EXPECT_TRUE(IsBelow(engine::UIInput::ObjectAt(restart), popup)) << "the popup covers the panel's buttons";
    // The popup must not cover its own buttons: the centre of each has to give that very button.
    for (const engine::Button* b : {rateUs->btnYes.Get(), rateUs->btnLater.Get(), rateUs->btnNever.Get()})
        EXPECT_EQ(engine::UIInput::SelectableAt(CentreOf(*b)), b) << b->gameObject().name();

    driver.Tap(CentreOf(*rateUs->btnLater));
    driver.Frames(2, kDt);
    // The fallback of -5 differs from the expected 0, so a missing key cannot pass for a count
    // that was reset.
    EXPECT_EQ(prefs.GetInt(game::RateUsManager::kCountKey, -5), 0);
    // A little over a second, to let the popup fade out and be switched off.
    driver.Frames(45, kDt);
    EXPECT_FALSE(popup.activeInHierarchy());
    EXPECT_FALSE(IsBelow(engine::UIInput::ObjectAt(restart), popup)) << "hidden, it lets the panel have its taps";
}

}  // namespace
}  // namespace content_test
