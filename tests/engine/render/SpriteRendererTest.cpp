/*
 * Checks where a sprite is taken to be in the world and whether a camera sees it. Make builds a
 * parent, a child and a renderer; the tests then compare the renderer's bounds, or the answer of
 * IsVisibleFrom, with values worked out by hand. Bounds are upright boxes around the scaled and
 * turned sprite, given as centre and half size. The sprite library is shared by name across these
 * tests, and the last test pins down what registering a name again does.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RendererExtensions.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

using engine::SpriteLibrary;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

namespace {

class SpriteRendererTest : public EngineTest {
protected:
    // A renderer of a `size` sprite under a parent scaled by `parentScale`.
    SpriteRenderer& Make(Vec2 size, Vec3 position, Vec3 parentScale, Vec3 scale, float eulerZ) {
        auto& parent = scene().Create({.name = "Parent", .localScale = parentScale});
        auto& go = scene().Create({.name = "Sprite", .parent = &parent.transform(), .localScale = scale});
        // Set after parenting and meant in world space: the bounds are expected at exactly this
        // point even when the parent is scaled.
        go.transform().SetPosition(position);
        go.transform().SetEulerZ(eulerZ);
        auto& r = go.AddComponent<SpriteRenderer>();
        // Each call registers the same name, which resizes the one shared sprite in place.
        // Renderers from earlier calls then show the new size too, so check a renderer before
        // calling Make again.
        r.sprite = &SpriteLibrary::Register({.name = "test-box", .size = size});
        return r;
    }
};

TEST_F(SpriteRendererTest, BoundsFollowSizeLossyScaleAndRotation) {
    // Extents are half sizes. For the quarter turn, 2 by 1 scaled by 3 and 2 is 6 by 2, half of
    // that is 3 by 1, and turning it swaps the axes to 1 by 3. For the eighth turn, half sizes of
    // 1 reach cos 45 + sin 45 = 1.414 along each axis. A negative scale must still give positive
    // extents.
    const struct {
        const char* label;
        Vec2 size;
        Vec3 parentScale;
        Vec3 scale;
        float eulerZ;
        Vec3 extents;
    } cases[] = {
        {"plain", {2, 1}, {1, 1, 1}, {1, 1, 1}, 0, {1, 0.5f, 0}},
        {"own scale", {2, 1}, {1, 1, 1}, {3, 2, 1}, 0, {3, 1, 0}},
        {"parent scale", {2, 1}, {2, 4, 1}, {1, 1, 1}, 0, {2, 2, 0}},
        {"negative scale", {2, 1}, {1, 1, 1}, {-3, 2, 1}, 0, {3, 1, 0}},
        {"quarter turn", {2, 1}, {1, 1, 1}, {3, 2, 1}, 90, {1, 3, 0}},
        {"eighth turn", {2, 2}, {1, 1, 1}, {1, 1, 1}, 45, {1.41421356f, 1.41421356f, 0}},
    };
    for (const auto& c : cases) {
        const engine::Bounds b = Make(c.size, {4, -2, 0}, c.parentScale, c.scale, c.eulerZ).bounds();
        EXPECT_NEAR(b.center.x, 4, 1e-5f) << c.label;
        EXPECT_NEAR(b.center.y, -2, 1e-5f) << c.label;
        EXPECT_NEAR(b.extents.x, c.extents.x, 1e-5f) << c.label;
        EXPECT_NEAR(b.extents.y, c.extents.y, 1e-5f) << c.label;
        EXPECT_NEAR(b.extents.z, 0, 1e-5f) << c.label;
    }

    // Without a sprite the bounds shrink to a point at the object's position.
    auto& empty = scene().Create({.localPosition = {1, 2, 0}}).AddComponent<SpriteRenderer>();
    EXPECT_EQ(empty.bounds().center, (Vec3{1, 2, 0}));
    EXPECT_EQ(empty.bounds().extents, (Vec3{}));
}

TEST_F(SpriteRendererTest, VisibleWhenInsideOrCrossingTheCameraView) {
    // 1080x1920, orthographic size 5: the view is x in [-2.8125, 2.8125], y in [-5, 5].
    auto& cameraObject =
        scene().Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = {0, 0, -10}});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The sprite is 1 by 1, so it reaches 0.5 to each side. At x 3.0 its left edge is 2.5, inside
    // 2.8125; at 3.4 it is 2.9, outside. Turned by 45 degrees it reaches 0.707, and 3.4 - 0.707 =
    // 2.693 is inside again. Depth is measured from the camera at z -10: the near plane must lie
    // between 0.2 and 0.4 ahead of it, the far plane between 999 and 1001.
    const struct {
        const char* label;
        Vec3 position;
        float eulerZ;
        bool visible;
    } cases[] = {
        {"centre", {0, 0, 0}, 0, true},
        {"crossing the right edge", {3.0f, 0, 0}, 0, true},
        {"just past the right edge", {3.4f, 0, 0}, 0, false},
        {"turned so a corner reaches in", {3.4f, 0, 0}, 45, true},
        {"crossing the top", {0, 5.4f, 0}, 0, true},
        {"above", {0, 5.6f, 0}, 0, false},
        {"left and below", {-4, -6, 0}, 0, false},
        {"behind the camera", {0, 0, -20}, 0, false},
        // Wholly outside each of the six planes in turn, and just crossing each.
        {"past the left plane", {-3.4f, 0, 0}, 0, false},
        {"crossing the left plane", {-3.0f, 0, 0}, 0, true},
        {"past the bottom plane", {0, -5.6f, 0}, 0, false},
        {"crossing the bottom plane", {0, -5.4f, 0}, 0, true},
        {"in front of the near plane", {0, 0, -9.8f}, 0, false},
        {"just past the near plane", {0, 0, -9.6f}, 0, true},
        {"beyond the far plane", {0, 0, 991}, 0, false},
        {"just before the far plane", {0, 0, 989}, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::RendererExtensions::IsVisibleFrom(Make({1, 1}, c.position, {1, 1, 1}, {1, 1, 1}, c.eulerZ), camera),
                  c.visible)
            << c.label;

    // The same sprite position was out of view above. With the camera at x 3.4 the view spans
    // 0.5875 to 6.2125.
    cameraObject.transform().SetPosition({3.4f, 0, -10});  // the camera moves, the view follows
    EXPECT_TRUE(engine::RendererExtensions::IsVisibleFrom(Make({1, 1}, {3.4f, 0, 0}, {1, 1, 1}, {1, 1, 1}, 0), camera));
}

// A sprite is placed and tested before it is switched on: its bounds and its visibility do not
// depend on whether its object is active.
TEST_F(SpriteRendererTest, InactiveRendererHasTheBoundsOfItsSizeAndScale) {
    auto& camera = scene()
                       .Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = {0, 0, -10}})
                       .AddComponent<engine::Camera>();
    for (const bool visible : {true, false}) {
        // The scaled sprite is 2 * 1.5 = 3 wide, so its left edge lies 1.5 left of its position:
        // 3.5 gives 2.0, inside the right edge at 2.8125, and 4.5 gives 3.0, outside.
        SpriteRenderer& r = Make({2, 1}, {visible ? 3.5f : 4.5f, 0, 0}, {1, 1, 1}, {1.5f, 1.5f, 1}, 0);
        r.gameObject().SetActive(false);
        EXPECT_NEAR(r.bounds().size().x, 3.0f, 1e-5f);
        EXPECT_NEAR(r.bounds().size().y, 1.5f, 1e-5f);
        EXPECT_EQ(engine::RendererExtensions::IsVisibleFrom(r, camera), visible) << "left edge at x "
                                                                                  << (visible ? 2.0f : 3.0f);
    }
}

// A second Register under a known name overwrites the sprite where it stands, so pointers held by
// renderers stay valid and see the new size. The names start with "library-" to keep clear of the
// sprite used by the fixture above.
TEST(SpriteLibraryTest, LookupByNameAndReRegistrationKeepsTheAddress) {
    EXPECT_EQ(SpriteLibrary::Find("library-unknown"), nullptr);
    const engine::Sprite& first = SpriteLibrary::Register({.name = "library-cloud", .size = {2, 1}});
    EXPECT_EQ(SpriteLibrary::Find("library-cloud"), &first);
    const engine::Sprite& again = SpriteLibrary::Register({.name = "library-cloud", .size = {3, 1}});
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(first.size, (Vec2{3, 1}));
}

}  // namespace
