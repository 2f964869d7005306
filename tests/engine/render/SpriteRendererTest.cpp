#include <gtest/gtest.h>

#include "engine/render/Camera.h"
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
        go.transform().SetPosition(position);
        go.transform().SetEulerZ(eulerZ);
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sprite = &SpriteLibrary::Register({.name = "test-box", .size = size});
        return r;
    }
};

TEST_F(SpriteRendererTest, BoundsFollowSizeLossyScaleAndRotation) {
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

    auto& empty = scene().Create({.localPosition = {1, 2, 0}}).AddComponent<SpriteRenderer>();
    EXPECT_EQ(empty.bounds().center, (Vec3{1, 2, 0}));
    EXPECT_EQ(empty.bounds().extents, (Vec3{}));
}

TEST_F(SpriteRendererTest, VisibleWhenInsideOrCrossingTheCameraView) {
    // 1080x1920, orthographic size 5: the view is x in [-2.8125, 2.8125], y in [-5, 5].
    auto& cameraObject =
        scene().Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = {0, 0, -10}});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::IsVisibleFrom(Make({1, 1}, c.position, {1, 1, 1}, {1, 1, 1}, c.eulerZ), camera),
                  c.visible)
            << c.label;

    cameraObject.transform().SetPosition({3.4f, 0, -10});  // the camera moves, the view follows
    EXPECT_TRUE(engine::IsVisibleFrom(Make({1, 1}, {3.4f, 0, 0}, {1, 1, 1}, {1, 1, 1}, 0), camera));
}

TEST(SpriteLibraryTest, LookupByNameAndReRegistrationKeepsTheAddress) {
    EXPECT_EQ(SpriteLibrary::Find("library-unknown"), nullptr);
    const engine::Sprite& first = SpriteLibrary::Register({.name = "library-cloud", .size = {2, 1}});
    EXPECT_EQ(SpriteLibrary::Find("library-cloud"), &first);
    const engine::Sprite& again = SpriteLibrary::Register({.name = "library-cloud", .size = {3, 1}});
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(first.size, (Vec2{3, 1}));
}

}  // namespace
