/*
 * Checks three background components: one paints a sprite in the main camera's background colour,
 * one scales a sprite to fill the camera's view, and one makes a shadow turn with the player. Each
 * test assembles the objects, lets the driver run frames so the components can act, and then reads
 * the sprite's colour or the transform. Painting and turning are followed over many frames, while
 * the scaling must happen once and then leave the object alone. The tests that need a camera add
 * it before the component that reads it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "game/step/background/ResizeBackgroundSize.h"
#include "game/step/background/RotateShadow.h"
#include "game/step/background/UpdateSpriteColor.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Vec3;

class DecorationsTest : public EngineTest {
protected:
    // The size is half the height of the view: the default 5 shows 10 units from top to bottom,
    // the figure the scaling test builds on.
    engine::Camera& AddCamera(float orthographicSize = 5.0f) {
        auto& camera = scene()
                           .Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = {0, 0, -10}})
                           .AddComponent<engine::Camera>();
        camera.orthographicSize = orthographicSize;
        return camera;
    }

    // A painted sprite; the component's scene field is set before the build closes.
    game::UpdateSpriteColor& AddPainted(engine::SpriteRenderer*& sprite) {
        scene().BeginBuild();
        auto& go = scene().Create({.name = "Backdrop"});
        sprite = &go.AddComponent<engine::SpriteRenderer>();
        auto& painter = go.AddComponent<game::UpdateSpriteColor>();
        painter.image = sprite;
        scene().EndBuild();
        return painter;
    }
};

TEST_F(DecorationsTest, SpriteTakesTheBackgroundColourTruncatedToEightBits) {
    engine::Camera& camera = AddCamera();
    engine::SpriteRenderer* sprite = nullptr;
    AddPainted(sprite);
    // The byte is channel x 255 with the fraction dropped, after limiting to 0..1: 0.5 gives 127.5
    // and so 127, 0.999 gives 254.7 and so 254, while 1.7 and -0.2 end at 255 and 0. Rounding to
    // nearest would fail the first and fourth rows.
    const struct {
        float channel;
        int byte;
    } cases[] = {{0.5f, 127}, {1.0f, 255}, {0.0f, 0}, {0.999f, 254}, {1.7f, 255}, {-0.2f, 0}, {0.2f, 51}};
    for (const auto& c : cases) {
        camera.backgroundColor = {c.channel, c.channel, c.channel, c.channel};
        driver.Frame();
        const float expected = static_cast<float>(c.byte) / 255.0f;
        EXPECT_FLOAT_EQ(sprite->color.r, expected) << c.channel;
        EXPECT_FLOAT_EQ(sprite->color.g, expected) << c.channel;
        EXPECT_FLOAT_EQ(sprite->color.b, expected) << c.channel;
        EXPECT_FLOAT_EQ(sprite->color.a, expected) << c.channel;
    }
    camera.backgroundColor = {0.5f, 0.25f, 1.0f, 1.0f};
    driver.Frame();
    // 0.25 x 255 = 63.75, cut to 63.
    EXPECT_EQ(sprite->color, (Color{127 / 255.0f, 63 / 255.0f, 1.0f, 1.0f})) << "each channel on its own";
}

// Deactivation stops the object's routines; the sprite must follow the colour again once
// the object is back.
TEST_F(DecorationsTest, PaintingResumesWhenTheObjectIsActivatedAgain) {
    engine::Camera& camera = AddCamera();
    engine::SpriteRenderer* sprite = nullptr;
    game::UpdateSpriteColor& painter = AddPainted(sprite);
    driver.Frame();
    painter.gameObject().SetActive(false);
    // Changed while the object is inactive, then again after it returns. The expected 153 is 0.6 x
    // 255, so painting has to pick up the later colour; 0.2 would give 51.
    camera.backgroundColor = Color{0.2f, 0.2f, 0.2f, 1.0f};
    driver.Frame();
    painter.gameObject().SetActive(true);
    camera.backgroundColor = Color{0.6f, 0.6f, 0.6f, 1.0f};
    driver.Frames(2);
    EXPECT_FLOAT_EQ(sprite->color.r, 153 / 255.0f);
    // Disabling and enabling the component on a live object leaves one routine, not two.
    painter.SetEnabled(false);
    painter.SetEnabled(true);
    camera.backgroundColor = Color{0.4f, 0.4f, 0.4f, 1.0f};
    driver.Frame();
    EXPECT_FLOAT_EQ(sprite->color.r, 102 / 255.0f);
}

TEST_F(DecorationsTest, BackgroundIsStretchedOnceToFillTheView) {
    struct Case {
        const char* label;
        bool renderer;
        engine::Vec2 spriteSize;  // {0, 0}: the renderer has no sprite
        int screenHeight;
        Vec3 scale;  // after the first frame
    };
    // Differs from the fitted scale in x and y, so an untouched object can be told from a fitted
    // one. The first case starts from it too, which shows the fit replaces the old scale and does
    // not multiply it.
    constexpr Vec3 kBefore{2.0f, 3.0f, 1.0f};
    // View width: height 10 times the aspect 1080 / 1920 is 5.625. Over a sprite 4 wide that is a
    // scale of 1.40625, and 10 over its height of 8 is 1.25.
    const float w = 10.0f / 1920.0f * 1080.0f;
    const Case cases[] = {
        {"4 x 8 under size 5 on 1080 x 1920", true, {4, 8}, 1920, {w / 4.0f, 10.0f / 8.0f, 1.0f}},
        {"no sprite renderer", false, {4, 8}, 1920, kBefore},
        {"a renderer without a sprite", true, {0, 0}, 1920, kBefore},
        {"a sprite of zero width", true, {0, 8}, 1920, kBefore},
        {"a sprite of negative height", true, {4, -8}, 1920, kBefore},
        {"a screen of no height", true, {4, 8}, 0, kBefore},
    };
    for (const Case& c : cases) {
        // Clears the previous case's camera and backdrop, so each case has one main camera.
        engine::SceneManager::Current().UnloadAll();
        driver.SetScreenSize(1080, c.screenHeight);
        AddCamera(5.0f);
        auto& go = scene().Create({.name = "Backdrop", .localScale = kBefore});
        if (c.renderer) {
            auto& r = go.AddComponent<engine::SpriteRenderer>();
            // Only {0, 0} leaves the renderer without a sprite; {0, 8} still registers one, whose
            // width of zero must not be divided by.
            if (c.spriteSize.x != 0.0f || c.spriteSize.y != 0.0f)
                r.sprite = &engine::SpriteLibrary::Register(
                    {.name = "backdrop-" + std::to_string(c.spriteSize.x) + "x" + std::to_string(c.spriteSize.y),
                     .size = c.spriteSize});
        }
        go.AddComponent<game::ResizeBackgroundSize>();
        driver.Frame();
        const Vec3 s = go.transform().GetLocalScale();
        EXPECT_FLOAT_EQ(s.x, c.scale.x) << c.label;
        EXPECT_FLOAT_EQ(s.y, c.scale.y) << c.label;
        EXPECT_FLOAT_EQ(s.z, c.scale.z) << c.label;
    }
    // Once only: a later change of the camera does not refit it.
    engine::SceneManager::Current().UnloadAll();
    // The last case left a screen height of 0, so a usable size has to be set again.
    driver.SetScreenSize(1080, 1920);
    engine::Camera& camera = AddCamera(5.0f);
    auto& go = scene().Create({.name = "Backdrop"});
    go.AddComponent<engine::SpriteRenderer>().sprite = &engine::SpriteLibrary::Register({.name = "backdrop-4x8", .size = {4, 8}});
    go.AddComponent<game::ResizeBackgroundSize>();
    driver.Frame();
    // A refit would see a view 16 high and give a scale of 2; the expected value stays 1.25.
    camera.orthographicSize = 8.0f;
    driver.Frames(3);
    EXPECT_FLOAT_EQ(go.transform().GetLocalScale().y, 10.0f / 8.0f);
}

TEST_F(DecorationsTest, ShadowTurnsExactlyLikeThePlayerEveryFrame) {
    // Placed away from the origin so that a copied position would show in the last check.
    auto& player = scene().Create({.name = "Player", .localPosition = {1, 2, 0}});
    player.transform().SetEulerZ(10.0f);
    auto& shadow = scene().Create({.name = "Shadow"});  // not the player's child: only its turn follows
    auto& rotate = shadow.AddComponent<game::RotateShadow>();
    rotate.playerTransform = &player.transform();
    engine::tweens::LocalRotateZ(player.transform(), 350.0f, 0.5f, engine::RotateMode::FastBeyond360);
    for (int i = 0; i < 25; ++i) {
        driver.Frame();
        // Exact equality, with no tolerance: the shadow must copy the rotation after the tween has
        // moved the player in the same frame. A copy one frame late would differ while the turn is
        // running.
        EXPECT_EQ(shadow.transform().GetRotation().z, player.transform().GetRotation().z) << "frame " << i;
        EXPECT_EQ(shadow.transform().GetRotation().w, player.transform().GetRotation().w) << "frame " << i;
    }
    EXPECT_EQ(shadow.transform().GetPosition(), (Vec3{})) << "only the rotation is copied";
}

}  // namespace
