/*
 * Builds small scenes in code, runs them through the front end off screen and compares single
 * pixels with colours worked out by hand. A test passes Start a function that fills the scene
 * through the Add helpers, calls FramesAndDraw, then reads PixelAt at a place given by ScreenOf or
 * by an offset from the screen centre. Tests that need a second picture keep pointers to the
 * components, change them and call FramesAndDraw again, because PixelAt shows the last drawn
 * picture. Opaque colours must match exactly, while blended or tinted ones get a tolerance of one
 * or two for rounding. Beyond pixels, the drawer's counters and the art's draw count show how much
 * work was done.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/platform/OffscreenFixture.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Differs from black and from the sprite colours below, so a probe can tell bare background from a
// missing clear and from something drawn there.
constexpr Color kSky{0.2f, 0.4f, 0.6f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// Pixels per world unit of the test camera: 400 pixels tall over 2 x 4 units.
constexpr float kOrthographicSize = 4.0f;
// 400 / (2 * 4) = 50, so a 1 x 1 sprite covers 50 x 50 pixels. ScreenOf and the probe offsets
// depend on it; a new fixture height or camera size moves them together, but not the probes
// written as plain pixels.
constexpr float kPixelsPerUnit = OffscreenFixture::kHeight / (2.0f * kOrthographicSize);

// Sets the size that ScreenOf assumes, so a test that changes orthographicSize can no longer use
// ScreenOf. The camera is returned so that a test can replace the background, as the blending and
// text tests do with black to keep their sums simple.
engine::Camera& AddCamera(engine::Scene& scene, Vec3 position = {0.0f, 0.0f, -10.0f}) {
    auto& go = scene.Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = position});
    auto& camera = go.AddComponent<engine::Camera>();
    camera.orthographicSize = kOrthographicSize;
    camera.backgroundColor = kSky;
    return camera;
}

// The sprite is looked up by name while the scene is being built, so it must be registered before
// Start. The position is local: with a parent it counts from the parent, without one it is the
// world position.
engine::SpriteRenderer& AddSprite(engine::Scene& scene, const char* sprite, Vec3 position, int order = 0,
                                  engine::Transform* parent = nullptr) {
    auto& go = scene.Create({.name = sprite, .parent = parent, .localPosition = position});
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    r.sprite = engine::SpriteLibrary::Find(sprite);
    r.sortingOrder = order;
    return r;
}

// Returns the object and not the Canvas, since images need it as their parent; tests that change
// the canvas fetch the component from it.
engine::GameObject& AddCanvas(engine::Scene& scene) {
    auto& go = scene.Create({.name = "Canvas"});
    go.AddComponent<engine::RectTransform>();
    go.AddComponent<engine::Canvas>();
    return go;
}

// Size and position are in pixels, the position counting from the parent's centre with y upwards.
// No sprite is set, so the image is a plain box of its colour. Images under one parent overlap in
// the order of these calls, the later on top.
engine::GameObject& AddImage(engine::Scene& scene, engine::GameObject& parent, Vec2 position, Vec2 size, Color color,
                             const char* name = "Image") {
    auto& go = scene.Create({.name = name, .parent = &parent.transform()});
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    go.AddComponent<engine::Image>().color = color;
    return go;
}

// The screen pixel of a world point, for the test camera at the origin.
Vec2 ScreenOf(Vec2 world) {
    // With a 200 x 400 screen, world (1, 1) gives 100 + 50 = 150 and 200 + 50 = 250, y counting up
    // from the bottom. A test that moves the camera must pass the point relative to the camera.
    return {OffscreenFixture::kWidth * 0.5f + world.x * kPixelsPerUnit,
            OffscreenFixture::kHeight * 0.5f + world.y * kPixelsPerUnit};
}

// GoogleTest makes a new fixture object for each test, so the constructor has registered the
// sprites and filled in their colours before a test body calls Start.
class SceneDrawerTest : public OffscreenFixture {
protected:
    SceneDrawerTest() {
        engine::SpriteLibrary::Register({"red", {1.0f, 1.0f}});
        engine::SpriteLibrary::Register({"green", {1.0f, 1.0f}});
        // Long and thin, 100 x 10 pixels, so that a turn clearly changes which pixels it covers.
        engine::SpriteLibrary::Register({"bar", {2.0f, 0.2f}});
        engine::SpriteLibrary::Register({"no-art", {1.0f, 1.0f}});
        // "no-art" is left out on purpose: it is a known sprite with a size but no colour here,
        // which the plain box test needs.
        art.colours = {{"red", kRed}, {"green", kGreen}, {"bar", kBlue}};
    }
};

TEST_F(SceneDrawerTest, BackgroundIsTheCameraColourAndBlackWithoutCamera) {
    Start([](engine::Scene& scene) { AddCamera(scene); });
    FramesAndDraw();
    // Three corners, up to the last column and row, show that the clear reaches the edges and not
    // just the middle.
    for (Vec2 corner : {Vec2{0, 0}, Vec2{kWidth - 1.0f, kHeight - 1.0f}, Vec2{0, kHeight - 1.0f}})
        EXPECT_EQ(PixelAt(corner.x, corner.y).DistanceTo(Rgb::Of(kSky)), 0) << PixelAt(corner.x, corner.y);
    EXPECT_TRUE(frontEnd().drawer().stats().camera);

    // The second scene has no camera and its builder adds nothing. The sky colour is still in the
    // picture from the first half, so black here also shows that the old frame was wiped.
    engine::SceneManager::Current().Register("Empty", [](engine::Scene&) {});
    engine::SceneManager::Current().LoadSceneNow("Empty");
    FramesAndDraw();
    EXPECT_EQ(PixelAt(10, 10).DistanceTo({0, 0, 0}), 0);
}

TEST_F(SceneDrawerTest, SpriteLandsWhereTheCameraPutsIt) {
    // The camera looks at (1, -1): a sprite at world (2, 0) is one unit right and up of the centre.
    Start([](engine::Scene& scene) {
        AddCamera(scene, {1.0f, -1.0f, -10.0f});
        AddSprite(scene, "red", {2.0f, 0.0f, 0.0f});
    });
    FramesAndDraw();
    // World (2, 0) minus the camera's (1, -1) is (1, 1), so the centre is pixel (150, 250). With
    // half = 25 the sprite covers x 125..175 and y 225..275.
    const Vec2 centre = ScreenOf({1.0f, 1.0f});
    const float half = 0.5f * kPixelsPerUnit;
    EXPECT_EQ(PixelAt(centre.x, centre.y).DistanceTo(Rgb::Of(kRed)), 0);
    // The probes stand two pixels inside or outside an edge, which leaves room for rounding there:
    // (127, 273) is still red, while (177, 250) and (150, 223) are already sky.
    EXPECT_EQ(PixelAt(centre.x - half + 2, centre.y + half - 2).DistanceTo(Rgb::Of(kRed)), 0) << "top-left corner";
    EXPECT_EQ(PixelAt(centre.x + half + 2, centre.y).DistanceTo(Rgb::Of(kSky)), 0) << "right of the sprite";
    EXPECT_EQ(PixelAt(centre.x, centre.y - half - 2).DistanceTo(Rgb::Of(kSky)), 0) << "below the sprite";
    EXPECT_EQ(frontEnd().drawer().stats().sprites, 1);
}

TEST_F(SceneDrawerTest, SortingLayerThenOrderThenHierarchyOrderDecideWhatIsOnTop) {
    struct Case {
        const char* name;
        int firstOrder;   // the red sprite, created first
        int secondOrder;  // the green sprite, created second
        Color top;
        // Rows that leave the layers out put both sprites on layer 0, so the first three rows test
        // the order alone.
        int firstLayer = 0;
        int secondLayer = 0;
    };
    const Case cases[] = {
        {"same order: the later in hierarchy order", 0, 0, kGreen},
        {"higher order wins over creation", 5, 1, kRed},
        {"negative orders sort too", -3, -1, kGreen},
        {"a lower layer stays below whatever its order", 50, 1, kGreen, -1, 0},
        {"a higher layer stays on top whatever its order", -50, 1, kRed, 1, 0},
    };
    for (const Case& c : cases) {
        Start([&](engine::Scene& scene) {
            AddCamera(scene);
            AddSprite(scene, "red", {0.0f, 0.0f, 0.0f}, c.firstOrder).sortingLayer = c.firstLayer;
            AddSprite(scene, "green", {0.25f, 0.0f, 0.0f}, c.secondOrder).sortingLayer = c.secondLayer;
        });
        FramesAndDraw();
        // Red spans x -0.5..0.5 and green -0.25..0.75. The probe at 0.1, pixel (105, 200), lies in
        // both, so its colour tells which one was drawn last.
        EXPECT_EQ(PixelAt(kWidth * 0.5f + 0.1f * kPixelsPerUnit, kHeight * 0.5f).DistanceTo(Rgb::Of(c.top)), 0) << c.name;
        // Ends this row's run so that the next Start begins afresh. GoogleTest calls TearDown once
        // more after the test body, so the fixture's TearDown has to bear being called twice in a
        // row.
        TearDown();
    }
}

TEST_F(SceneDrawerTest, LitLightsGlowAndLiveParticlesDrawAsTheirSprite) {
    engine::Light2D* light = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    Start([&](engine::Scene& scene) {
        AddCamera(scene);
        auto& lamp = scene.Create({.name = "Lamp", .localPosition = {-1.0f, 0.0f, 0.0f}});
        light = &lamp.AddComponent<engine::Light2D>();
        light->glow = engine::SpriteLibrary::Find("red");
        light->color = kRed;
        // The glow spans twice the radius, 2 * 0.5 = 1 unit, so the probe at the lamp's centre is
        // well inside it.
        light->radius = 0.5f;  // a 1 x 1 glow
        auto& emitter = scene.Create({.name = "Sparks", .localPosition = {1.0f, 0.0f, 0.0f}});
        sparks = &emitter.AddComponent<engine::ParticleSystem>();
        sparks->sprite = engine::SpriteLibrary::Find("green");
        // No particles come by themselves, so the first picture must be bare at the emitter. Zero
        // speed keeps the emitted one on the probe and the long lifetime keeps it alive through
        // the frames that follow.
        sparks->rateOverTime = 0.0f;
        sparks->startSpeed = 0.0f;
        sparks->startLifetime = 100.0f;
        sparks->startSize = sparks->endSize = 1.0f;
        // Start and end are equal for size and colour, so the particle's age cannot change the
        // expected pixel.
        sparks->startColor = sparks->endColor = kGreen;
    });
    FramesAndDraw();
    const Vec2 lamp = ScreenOf({-1.0f, 0.0f}), spark = ScreenOf({1.0f, 0.0f});
    EXPECT_EQ(PixelAt(lamp.x, lamp.y).DistanceTo(Rgb::Of(kRed)), 0) << "an enabled light glows";
    EXPECT_EQ(PixelAt(spark.x, spark.y).DistanceTo(Rgb::Of(kSky)), 0) << "no particle yet";

    light->SetEnabled(false);
    sparks->Emit(1);
    FramesAndDraw();
    EXPECT_EQ(PixelAt(lamp.x, lamp.y).DistanceTo(Rgb::Of(kSky)), 0) << "a disabled light draws nothing";
    EXPECT_EQ(PixelAt(spark.x, spark.y).DistanceTo(Rgb::Of(kGreen)), 0) << "the live particle";
    // The one sprite counted is the particle: particles count as sprites and the disabled light
    // does not.
    EXPECT_EQ(frontEnd().drawer().stats().sprites, 1);
}

TEST_F(SceneDrawerTest, ChildrenDrawAfterTheirParentInHierarchyOrder) {
    // Parent created first but its child is later in hierarchy order than a sibling root created before the child.
    Start([](engine::Scene& scene) {
        AddCamera(scene);
        auto& parent = AddSprite(scene, "red", {0.0f, 0.0f, 0.0f});
        // The child lies exactly on its parent with the same order and layer, so only the place in
        // the hierarchy can put green on top.
        AddSprite(scene, "green", {0.0f, 0.0f, 0.0f}, 0, &parent.transform());
    });
    FramesAndDraw();
    EXPECT_EQ(PixelAt(kWidth * 0.5f, kHeight * 0.5f).DistanceTo(Rgb::Of(kGreen)), 0);
}

TEST_F(SceneDrawerTest, RotationTurnsAnticlockwiseAndScaleStretches) {
    Start([](engine::Scene& scene) {
        AddCamera(scene);
        auto& bar = AddSprite(scene, "bar", {0.0f, 0.0f, 0.0f});
        bar.transform().SetLocalEulerZ(45.0f);  // lower-left to upper-right
        auto& wide = AddSprite(scene, "red", {0.0f, -2.5f, 0.0f});
        wide.transform().SetLocalScale({3.0f, 0.5f, 1.0f});
    });
    FramesAndDraw();
    // The bar reaches 1 unit from its centre and is 0.2 thick. (0.5, 0.5) is about 0.71 along the
    // turned bar and so inside it; (-0.5, 0.5) is as far off to the side and so outside. A
    // clockwise turn would swap the two results.
    const Vec2 upRight = ScreenOf({0.5f, 0.5f});
    const Vec2 upLeft = ScreenOf({-0.5f, 0.5f});
    EXPECT_EQ(PixelAt(upRight.x, upRight.y).DistanceTo(Rgb::Of(kBlue)), 0);
    EXPECT_EQ(PixelAt(upLeft.x, upLeft.y).DistanceTo(Rgb::Of(kSky)), 0);
    // Scaled by 3 and 0.5, the red square is 3 wide and 0.5 high. x = 1.3 is inside only because
    // of the stretch (1.5 against 0.5), and 0.35 above its centre is outside only because of the
    // squeeze (0.25 against 0.5).
    const Vec2 wideEnd = ScreenOf({1.3f, -2.5f});
    const Vec2 wideTop = ScreenOf({0.0f, -2.5f + 0.35f});
    EXPECT_EQ(PixelAt(wideEnd.x, wideEnd.y).DistanceTo(Rgb::Of(kRed)), 0);
    EXPECT_EQ(PixelAt(wideTop.x, wideTop.y).DistanceTo(Rgb::Of(kSky)), 0);
}

TEST_F(SceneDrawerTest, MovedHiddenOrRecolouredThingsLeaveNoTrace) {
    // Drawing in software wipes only what the frame before drew on: nothing may stay behind.
    engine::SpriteRenderer* sprite = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* panel = nullptr;
    Start([&](engine::Scene& scene) {
        camera = &AddCamera(scene);
        sprite = &AddSprite(scene, "red", {-1.0f, 0.0f, 0.0f});
        // The turn makes the area to be wiped larger than the upright square.
        sprite->transform().SetLocalEulerZ(30.0f);
        auto& canvas = AddCanvas(scene);
        panel = &AddImage(scene, canvas, {0.0f, 120.0f}, {60.0f, 30.0f}, kGreen);
    });
    for (int i = 0; i < 12; ++i) FramesAndDraw();  // long enough for exact pictures to be made
    const Vec2 before = ScreenOf({-1.0f, 0.0f});
    EXPECT_EQ(PixelAt(before.x, before.y).DistanceTo(Rgb::Of(kRed)), 0);
    sprite->transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    // One thing moves and the other vanishes in the same frame, so both old places must be wiped
    // at once. The panel's centre was at pixel (100, 320).
    panel->SetActive(false);
    FramesAndDraw();
    EXPECT_EQ(PixelAt(before.x, before.y).DistanceTo(Rgb::Of(kSky)), 0) << "where the sprite was";
    EXPECT_EQ(PixelAt(kWidth * 0.5f, kHeight * 0.5f + 120.0f).DistanceTo(Rgb::Of(kSky)), 0) << "where the panel was";
    const Vec2 after = ScreenOf({1.0f, 1.0f});
    EXPECT_EQ(PixelAt(after.x, after.y).DistanceTo(Rgb::Of(kRed)), 0);

    camera->backgroundColor = kBlue;  // a new background reaches every pixel
    FramesAndDraw();
    // A step of 7 samples the whole screen without reading each pixel. With the panel inactive,
    // only the sprite may differ from the background.
    for (int y = 0; y < kHeight; y += 7)
        for (int x = 0; x < kWidth; x += 7) {
            const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
            // The turned sprite's corners lie about 0.71 units from its centre, 35 pixels; the
            // skipped circle of 45 covers them with some room. ASSERT below stops at the first
            // wrong pixel and so avoids a flood of messages.
            if (Vec2::Distance(p, after) < 0.9f * kPixelsPerUnit) continue;  // the sprite itself
            ASSERT_EQ(PixelAt(p.x, p.y).DistanceTo(Rgb::Of(kBlue)), 0) << "at " << x << "," << y;
        }
}

TEST_F(SceneDrawerTest, PicturesMadeForASteadySizeLookLikeTheScaledTexture) {
    // In software, a sprite drawn at one size and turn for a while gets a picture of its own:
    // the same scene drawn before and after must look the same.
    engine::SpriteLibrary::Register({"ring", {1.2f, 0.8f}});
    // Must be set before the first draw, as the name has no colour until then.
    art.colours["ring"] = {0.9f, 0.6f, 0.1f, 1.0f};
    Start([](engine::Scene& scene) {
        AddCamera(scene);
        // The four placements mix a free angle, a flip with uneven scale, a quarter turn and a UI
        // image, and none repeats another's size and turn. That is why at least four new pictures
        // are expected below.
        AddSprite(scene, "ring", {-1.0f, 1.5f, 0.0f}).transform().SetLocalEulerZ(33.0f);
        auto& wide = AddSprite(scene, "green", {0.8f, -1.0f, 0.0f});
        wide.transform().SetLocalScale({1.7f, 0.6f, 1.0f});
        wide.flipX = true;
        AddSprite(scene, "bar", {0.0f, -3.0f, 0.0f}).transform().SetLocalEulerZ(90.0f);
        auto& canvas = AddCanvas(scene);
        auto& image = AddImage(scene, canvas, {-40.0f, -60.0f}, {70.0f, 45.0f}, Color::White());
        image.GetComponent<engine::Image>()->sprite = engine::SpriteLibrary::Find("ring");
    });
    FramesAndDraw();
    // The whole first picture is kept, row by row from the bottom. It has to be read before the
    // twelve further draws, since PixelAt then shows the newer one.
    std::vector<Rgb> scaled;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) scaled.push_back(PixelAt(static_cast<float>(x), static_cast<float>(y)));
    // Taken after the first draw, so that only pictures made during the following frames count.
    const int before = frontEnd().drawer().spriteTextures().exactCount();
    for (int i = 0; i < 12; ++i) FramesAndDraw();
    EXPECT_GE(frontEnd().drawer().spriteTextures().exactCount() - before, 4) << "each placement got its picture";
    long total = 0;
    int far = 0;
    for (int y = 0, i = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x, ++i) {
            // i walks in the same order in which scaled was filled, so both colours belong to the
            // same pixel.
            const int d = PixelAt(static_cast<float>(x), static_cast<float>(y)).DistanceTo(scaled[static_cast<std::size_t>(i)]);
            total += d;
            far += d > 96;
        }
    // Two limits, as either alone would miss something: the mean over 80000 pixels catches a
    // slight shift of colour over large areas, and the count of far pixels catches a small part
    // that is plainly wrong. 400 pixels are half a percent of the screen.
    EXPECT_LT(static_cast<double>(total) / (kWidth * kHeight), 1.0) << "mean difference per pixel";
    EXPECT_LT(far, 400) << "only edge pixels (SDL turns without smoothing) may differ much";
}

TEST_F(SceneDrawerTest, TintMultipliesArtAndSpritesWithoutArtArePlainBoxes) {
    Start([](engine::Scene& scene) {
        AddCamera(scene);
        AddSprite(scene, "green", {-1.0f, 0.0f, 0.0f}).color = {0.5f, 0.5f, 1.0f, 1.0f};
        AddSprite(scene, "no-art", {1.0f, 0.0f, 0.0f}).color = {1.0f, 0.5f, 0.0f, 1.0f};
        AddSprite(scene, "red", {0.0f, 2.0f, 0.0f}).SetEnabled(false);
    });
    FramesAndDraw();
    const Vec2 tinted = ScreenOf({-1.0f, 0.0f});
    const Vec2 box = ScreenOf({1.0f, 0.0f});
    const Vec2 disabled = ScreenOf({0.0f, 2.0f});
    // Green times the tint (0.5, 0.5, 1) is (0, 0.5, 0). Half of 255 is 127.5, which may round
    // either way, hence the tolerance of 1.
    EXPECT_LE(PixelAt(tinted.x, tinted.y).DistanceTo({0, 128, 0}), 1) << PixelAt(tinted.x, tinted.y);
    // Without art the sprite's own colour fills the box: (1, 0.5, 0) becomes (255, 128, 0).
    EXPECT_LE(PixelAt(box.x, box.y).DistanceTo({255, 128, 0}), 1) << PixelAt(box.x, box.y);
    EXPECT_EQ(PixelAt(disabled.x, disabled.y).DistanceTo(Rgb::Of(kSky)), 0);
}

TEST_F(SceneDrawerTest, EachSpriteIsRasterizedOnce) {
    Start([](engine::Scene& scene) {
        AddCamera(scene);
        for (int i = 0; i < 5; ++i) AddSprite(scene, "red", {-1.5f + 0.75f * i, 0.0f, 0.0f});
    });
    FramesAndDraw(3);
    FramesAndDraw(3);
    // Five sprites over two rounds of drawing share one rasterized picture of "red". The sprite
    // counter still says 5 and not 10, so it covers one draw and is no running total.
    EXPECT_EQ(art.draws, 1);
    EXPECT_EQ(frontEnd().drawer().stats().sprites, 5);
}

TEST_F(SceneDrawerTest, UiImageFillsItsRectangleOverTheWorld) {
    Start([](engine::Scene& scene) {
        AddCamera(scene);
        // The high sorting order would win against other sprites; it must not lift this one above
        // the UI.
        AddSprite(scene, "red", {0.0f, 0.0f, 0.0f}, 100);
        auto& canvas = AddCanvas(scene);
        // 60 x 40 pixels, centred 30 right of and 50 above the screen centre.
        AddImage(scene, canvas, {30.0f, 50.0f}, {60.0f, 40.0f}, kGreen);
        AddImage(scene, canvas, {0.0f, 0.0f}, {20.0f, 20.0f}, kBlue);  // over the sprite
    });
    FramesAndDraw();
    const Vec2 c{kWidth * 0.5f, kHeight * 0.5f};
    // The green rectangle covers x 100..160 and y 230..270. The inner probes stand one or two
    // pixels inside opposite corners, the outer ones two pixels past the left and top edges, so a
    // wrong size, a wrong anchor or a flipped y shows up.
    EXPECT_EQ(PixelAt(c.x + 30, c.y + 50).DistanceTo(Rgb::Of(kGreen)), 0);
    EXPECT_EQ(PixelAt(c.x + 1, c.y + 31).DistanceTo(Rgb::Of(kGreen)), 0) << "bottom-left inside";
    EXPECT_EQ(PixelAt(c.x + 58, c.y + 68).DistanceTo(Rgb::Of(kGreen)), 0) << "top-right inside";
    EXPECT_EQ(PixelAt(c.x - 2, c.y + 50).DistanceTo(Rgb::Of(kSky)), 0) << "left of it";
    EXPECT_EQ(PixelAt(c.x + 30, c.y + 72).DistanceTo(Rgb::Of(kSky)), 0) << "above it";
    EXPECT_EQ(PixelAt(c.x, c.y).DistanceTo(Rgb::Of(kBlue)), 0) << "the UI lies over every sprite";
    EXPECT_EQ(frontEnd().drawer().stats().images, 2);
}

TEST_F(SceneDrawerTest, GroupAlphasMultiplyDownTheHierarchy) {
    engine::CanvasGroup* outer = nullptr;
    Start([&](engine::Scene& scene) {
        AddCamera(scene).backgroundColor = Color::Black();
        auto& canvas = AddCanvas(scene);
        // A clear panel adds no colour itself; it only carries the outer group, so the centre
        // pixel comes from Inner alone.
        auto& panel = AddImage(scene, canvas, {0.0f, 0.0f}, {100.0f, 100.0f}, Color::Clear(), "Panel");
        outer = &panel.AddComponent<engine::CanvasGroup>();
        outer->alpha = 0.5f;
        auto& inner = AddImage(scene, panel, {0.0f, 0.0f}, {50.0f, 50.0f}, Color::White(), "Inner");
        inner.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    });
    FramesAndDraw();
    // 0.5 * 0.5 = 0.25 of white over black, 255 * 0.25 = 64. Had only the nearer group counted, it
    // would be 128.
    EXPECT_LE(PixelAt(kWidth * 0.5f, kHeight * 0.5f).DistanceTo({64, 64, 64}), 2) << PixelAt(kWidth * 0.5f, kHeight * 0.5f);
    outer->alpha = 0.0f;
    FramesAndDraw();
    EXPECT_EQ(PixelAt(kWidth * 0.5f, kHeight * 0.5f).DistanceTo({0, 0, 0}), 0);
    // The outer alpha is still 0 here, so if the disabled group counted the centre would stay
    // black. With Inner's group alone it is half of white, 128.
    outer->SetEnabled(false);  // a disabled group does not count
    FramesAndDraw();
    EXPECT_LE(PixelAt(kWidth * 0.5f, kHeight * 0.5f).DistanceTo({128, 128, 128}), 2);
}

// A selectable that cannot be pressed, by its own flag or by a group above it, is drawn with its
// disabled tint, and so is what lies on it (its icon); once it can be pressed, at full colour.
TEST_F(SceneDrawerTest, ASelectableThatCannotBePressedIsDrawnDimmedWithWhatLiesOnIt) {
    engine::Button* button = nullptr;
    engine::CanvasGroup* group = nullptr;
    Start([&](engine::Scene& scene) {
        AddCamera(scene).backgroundColor = Color::Black();
        auto& canvas = AddCanvas(scene);
        auto& row = AddImage(scene, canvas, {0.0f, 0.0f}, {200.0f, 100.0f}, Color::Clear(), "Row");
        group = &row.AddComponent<engine::CanvasGroup>();
        auto& body = AddImage(scene, row, {0.0f, 0.0f}, {100.0f, 100.0f}, Color::White(), "Button");
        button = &body.AddComponent<engine::Button>();
        AddImage(scene, body, {0.0f, 0.0f}, {20.0f, 20.0f}, kRed, "Icon");
    });
    const Vec2 centre{kWidth * 0.5f, kHeight * 0.5f};
    // The body reaches 50 pixels from the centre and the icon only 10, so 30 to the right shows
    // the body without the icon.
    const Vec2 bodyOnly{centre.x + 30.0f, centre.y};
    struct Case {
        const char* name;
        bool interactable, groupInteractable;
        Color disabled;
        Rgb body, icon;  // the icon at half alpha lies over the body drawn at half alpha
    };
    // The grey works out as a tint of 200 at half alpha: the body over black is 200 / 2 = 100. The
    // icon's red becomes 200 and is laid over that at half alpha, so red is 100 + 50 = 150 and the
    // other channels 50. The last row's tint is opaque, so the icon hides the body and only its
    // own red, 255 / 2 = 128, is left.
    const Case cases[] = {
        {"pressable", true, true, engine::Selectable::kDefaultDisabledColor, {255, 255, 255}, {255, 0, 0}},
        {"its flag off: grey at half alpha", false, true, engine::Selectable::kDefaultDisabledColor, {100, 100, 100}, {150, 50, 50}},
        {"a group above not interactable", true, false, engine::Selectable::kDefaultDisabledColor, {100, 100, 100}, {150, 50, 50}},
        {"its own disabled colour", false, true, Color{0.5f, 0.5f, 0.5f, 1.0f}, {128, 128, 128}, {128, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // All rows share one scene, so each sets all three fields and nothing carries over from
        // the row before.
        button->interactable = k.interactable;
        group->interactable = k.groupInteractable;
        button->disabledColor = k.disabled;
        FramesAndDraw();
        EXPECT_LE(PixelAt(bodyOnly.x, bodyOnly.y).DistanceTo(k.body), 2) << PixelAt(bodyOnly.x, bodyOnly.y);
        EXPECT_LE(PixelAt(centre.x, centre.y).DistanceTo(k.icon), 2) << PixelAt(centre.x, centre.y);
    }
}

TEST_F(SceneDrawerTest, LaterUiLiesOnTopAndInactiveOrDisabledCanvasesHide) {
    engine::GameObject* curtain = nullptr;
    engine::Canvas* canvasComponent = nullptr;
    Start([&](engine::Scene& scene) {
        AddCamera(scene);
        auto& canvas = AddCanvas(scene);
        canvasComponent = canvas.GetComponent<engine::Canvas>();
        AddImage(scene, canvas, {0.0f, 0.0f}, {80.0f, 80.0f}, kGreen, "Panel");
        // As large as the screen and added after the panel, so it must cover both the panel and
        // the corner probed at (2, 2).
        curtain = &AddImage(scene, canvas, {0.0f, 0.0f}, {kWidth, kHeight}, kRed, "Curtain");
    });
    FramesAndDraw();
    EXPECT_EQ(PixelAt(kWidth * 0.5f, kHeight * 0.5f).DistanceTo(Rgb::Of(kRed)), 0);
    EXPECT_EQ(PixelAt(2, 2).DistanceTo(Rgb::Of(kRed)), 0);
    curtain->SetActive(false);
    FramesAndDraw();
    EXPECT_EQ(PixelAt(kWidth * 0.5f, kHeight * 0.5f).DistanceTo(Rgb::Of(kGreen)), 0);
    // The objects stay active and only the Canvas component is off, yet the panel must vanish too.
    canvasComponent->SetEnabled(false);
    FramesAndDraw();
    EXPECT_EQ(PixelAt(kWidth * 0.5f, kHeight * 0.5f).DistanceTo(Rgb::Of(kSky)), 0);
}

TEST_F(SceneDrawerTest, CanvasesDrawBySortingOrder) {
    Start([](engine::Scene& scene) {
        AddCamera(scene);
        auto& front = AddCanvas(scene);
        // The front canvas is created first, so hierarchy order alone would put red on top; only
        // the sorting order can make the pixel green.
        front.GetComponent<engine::Canvas>()->sortingOrder = 10;
        AddImage(scene, front, {0.0f, 0.0f}, {50.0f, 50.0f}, kGreen);
        auto& back = AddCanvas(scene);
        AddImage(scene, back, {0.0f, 0.0f}, {50.0f, 50.0f}, kRed);
    });
    FramesAndDraw();
    EXPECT_EQ(PixelAt(kWidth * 0.5f, kHeight * 0.5f).DistanceTo(Rgb::Of(kGreen)), 0);
}

class TextDrawingTest : public SceneDrawerTest {
protected:
    // Pixels near white in a box of engine pixels.
    int InkIn(float x0, float y0, float x1, float y1) const {
        // x1 and y1 are left out, so boxes side by side share no pixel. Soft glyph edges further
        // than 40 from white do not count, so the sum is smaller than the drawn area, and only
        // labels in white or close to it can be counted.
        int n = 0;
        for (float y = y0; y < y1; y += 1.0f)
            for (float x = x0; x < x1; x += 1.0f) n += PixelAt(x, y).DistanceTo({255, 255, 255}) <= 40;
        return n;
    }
};

TEST_F(TextDrawingTest, LabelDrawsInkInsideItsRectangleByAlignment) {
    engine::Text* label = nullptr;
    Start([&](engine::Scene& scene) {
        // Black keeps the background out of the ink count. The label's colour is not set, so the
        // first checks rely on its default being near white.
        AddCamera(scene).backgroundColor = Color::Black();
        auto& canvas = AddCanvas(scene);
        auto& go = scene.Create({.name = "Score", .parent = &canvas.transform()});
        auto& rect = go.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {180.0f, 60.0f};
        rect.SetAnchoredPosition({0.0f, 100.0f});
        label = &go.AddComponent<engine::Text>();
        label->text = "42";
        label->fontSize = 40;
    });
    FramesAndDraw();
    // The rectangle spans x 10..190, y 270..330; centred digits stay in its middle.
    const int centred = InkIn(10, 270, 190, 330);
    EXPECT_GT(centred, 100) << "the digits put down ink";
    EXPECT_EQ(InkIn(10, 270, 60, 330), 0) << "centred text leaves the left end empty";
    // The rows next to the rectangle, 260..270 and 330..340, are left unchecked, so glyphs may
    // overhang by a few pixels without failing the test.
    EXPECT_EQ(InkIn(0, 0, kWidth, 260) + InkIn(0, 340, kWidth, kHeight), 0) << "nothing outside the rectangle's rows";

    label->alignment = engine::TextAlignment::Left;
    FramesAndDraw();
    EXPECT_GT(InkIn(10, 270, 60, 330), 50) << "left-aligned text starts at the left edge";
    // The right end must be empty now: text that was stretched over the width instead of moved
    // would leave ink here.
    EXPECT_EQ(InkIn(140, 270, 190, 330), 0);

    label->color = {1.0f, 1.0f, 1.0f, 0.0f};
    FramesAndDraw();
    EXPECT_EQ(InkIn(0, 0, kWidth, kHeight), 0) << "a transparent label draws nothing";
}

TEST_F(TextDrawingTest, ChangingTextRendersItOnceAndReusesIt) {
    engine::Text* label = nullptr;
    Start([&](engine::Scene& scene) {
        AddCamera(scene);
        auto& canvas = AddCanvas(scene);
        auto& go = scene.Create({.name = "Label", .parent = &canvas.transform()});
        go.AddComponent<engine::RectTransform>().sizeDelta = {150.0f, 50.0f};
        label = &go.AddComponent<engine::Text>();
        label->text = "1";
    });
    FramesAndDraw(2);
    label->text = "2";
    label->color = {1.0f, 0.0f, 0.0f, 0.5f};  // colour changes reuse the texture
    FramesAndDraw(2);
    // Back to the first text, which must come from the kept texture: three changes of content or
    // colour end in two renders, one for "1" and one for "2". A cache that held just the latest
    // text would render three times.
    label->text = "1";
    FramesAndDraw(2);
    EXPECT_EQ(frontEnd().drawer().stats().texts, 1);
    EXPECT_EQ(frontEnd().text().renderCount(), 2);
    // A failed render could also keep the count low, so the log must show no errors.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
