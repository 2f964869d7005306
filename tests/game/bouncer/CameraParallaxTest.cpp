/*
 * Checks how the camera controller closes in on the character and how two parallax components
 * shift layers and recycle tiles against the camera's motion. The scenes are built in code, and
 * the frame time is passed to the driver, so easing steps can be worked out by hand. The parallax
 * tests run one frame first to give the components a camera position to measure from, then place
 * the camera directly and step on. The screen size is static state that decides how wide a view
 * is, so it is put back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/bouncer/CameraController.h"
#include "game/bouncer/Parallax.h"
#include "game/bouncer/Parallaxing.h"
#include "support/EngineTest.h"

namespace {

constexpr float kDt = 0.025f;

class CameraParallaxTest : public EngineTest {
protected:
    // 1080 by 1920 is the size the tile tests count on for their view width. It is restored here
    // because a size set by one test would otherwise still hold in the next.
    void TearDown() override {
        engine::Screen::SetSize(1080, 1920);
        EngineTest::TearDown();
    }
    // The parallax components are never handed this camera by a test; the tag and the name are all
    // that mark it out. orthographicSize is half the height of the view.
    engine::Camera& Camera(engine::Vec3 at, float orthographicSize = 5.0f) {
        auto& go = scene().Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = at});
        auto& camera = go.AddComponent<engine::Camera>();
        camera.orthographicSize = orthographicSize;
        return camera;
    }
    // Without a parent the object is a root, so the local position given is also its world
    // position.
    engine::Transform& Layer(const char* name, engine::Vec3 at, engine::Transform* parent = nullptr) {
        return scene().Create({.name = name, .parent = parent, .localPosition = at}).transform();
    }
};

TEST_F(CameraParallaxTest, CameraSizesTheViewFromTheScreenAndSettlesEightyBehindARestingCharacter) {
    engine::Screen::SetSize(720, 1280);
    auto& camera = Camera({10.0f, 5.0f, -3.0f});
    auto& hero = Layer("Player", {2.0f, 1.0f, 0.0f});
    auto& controller = camera.gameObject().AddComponent<game::CameraController>();
    controller.Player = &hero;
    driver.Frame(kDt);
    // The camera was created with a size of 5, so 16 shows that the controller replaced it within
    // its first frame.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 16.0f);
    EXPECT_GE(camera.farClipPlane, 200.0f) << "the level, 80 in front, is drawn";
    // 400 frames leave next to nothing of the easing. The depth has the longest way to go, 77
    // units from -3 to -80 against 8 in x, hence its wider tolerance.
    driver.Frames(400, kDt);
    const engine::Vec3 p = camera.transform().GetPosition();
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 1.0f, 1e-3f);
    EXPECT_NEAR(p.z, -80.0f, 1e-2f);
    // Per frame, not per second: the same frames at another frame time end in the same place.
    camera.transform().SetPosition({10.0f, 5.0f, -3.0f});
    // Ten frames of 0.1 s make one second and ten of 0.01 s a tenth of that. Easing scaled by time
    // would leave the two runs at clearly different x.
    driver.Frames(10, 0.1f);
    const engine::Vec3 slow = camera.transform().GetPosition();
    camera.transform().SetPosition({10.0f, 5.0f, -3.0f});
    driver.Frames(10, 0.01f);
    EXPECT_NEAR(camera.transform().GetPosition().x, slow.x, 1e-4f);
}

TEST_F(CameraParallaxTest, ACameraSpeedOfZeroOrLessStaysPut) {
    for (const float speed : {0.0f, -0.5f}) {
        auto& camera = Camera({10.0f, 5.0f, -3.0f});
        auto& controller = camera.gameObject().AddComponent<game::CameraController>();
        controller.Player = &Layer("Player", {2.0f, 1.0f, 0.0f});
        controller.m_speed = speed;
        driver.Frames(20, kDt);
        // The comparison is exact: a negative speed must not push the camera away from the
        // character, and not even a tiny drift is accepted.
        EXPECT_EQ(camera.transform().GetPosition(), (engine::Vec3{10.0f, 5.0f, -3.0f})) << "m_speed " << speed;
        // The camera goes, and a frame passes, before the next round creates another one with the
        // same name and tag.
        scene().Destroy(camera.gameObject());
        driver.Frame(kDt);
    }
}

TEST_F(CameraParallaxTest, ParallaxPushesEachLayerByItsDepthAndNeverOvershoots) {
    auto& camera = Camera({0.0f, 0.0f, -10.0f});
    auto& still = Layer("AtZero", {1.0f, 2.0f, 0.0f});
    auto& deep = Layer("Deep", {1.0f, 2.0f, -2.0f});
    auto& near = Layer("Near", {1.0f, 2.0f, 0.5f});
    auto& parallax = scene().Create({.name = "Parallax"}).AddComponent<game::Parallax>();
    parallax.backgrounds = {&still, &deep, &near};
    parallax.smoothing = 100.0f;  // 100 x 0.025 s: the step would be 2.5 times the way
    driver.Frame(kDt);
    // A layer's scale is its z negated: -2 gives 2 and 0.5 gives -0.5. The -0.0f for the layer at
    // zero compares equal to plain 0.
    EXPECT_EQ(parallax.parallaxScales, (std::vector<float>{-0.0f, 2.0f, -0.5f}));

    camera.transform().SetPosition({1.0f, 3.0f, -10.0f});  // one unit right, three up
    // The shift is the camera's move, reversed, times the scale: -1 x 2 = -2 for Deep and -1 x
    // -0.5 = 0.5 for Near. The easing factor of 2.5 has to be held at 1 for both to land exactly
    // on their targets in a single frame.
    driver.Frame(kDt);
    EXPECT_EQ(still.GetPosition(), (engine::Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_NEAR(deep.GetPosition().x, 1.0f - 2.0f, 1e-5f) << "twice the camera's move, the other way, and no further";
    EXPECT_NEAR(near.GetPosition().x, 1.0f + 0.5f, 1e-5f) << "positive z is pulled along";
    EXPECT_EQ(deep.GetPosition().y, 2.0f) << "vertical camera motion moves nothing";
    // The shift comes from the camera's move since the previous frame, so if that position were
    // not updated the layers would creep on here.
    driver.Frames(5, kDt);
    EXPECT_NEAR(deep.GetPosition().x, -1.0f, 1e-5f) << "a still camera moves nothing";

    parallax.smoothing = 0.0f;
    camera.transform().SetPosition({5.0f, 3.0f, -10.0f});
    // The camera has moved 4 units, which asks for a shift of -8, but an easing factor of 0 covers
    // none of it.
    driver.Frames(5, kDt);
    EXPECT_NEAR(deep.GetPosition().x, -1.0f, 1e-5f) << "smoothing 0 never moves";
}

class ParallaxingTest : public CameraParallaxTest {
protected:
    // Registered before the test body runs, because Tile looks the sprite up by name. The width of
    // 4 is what the recycling steps are measured in.
    void SetUp() override { engine::SpriteLibrary::Register({"tile", {4.0f, 2.0f}}); }
    // The x is local to the row. The rows start at the origin, so it is the world x as well until
    // the row moves.
    engine::Transform& Tile(engine::Transform& row, const char* name, float x) {
        auto& t = Layer(name, {x, 0.0f, 0.0f}, &row);
        t.gameObject().AddComponent<engine::SpriteRenderer>().sprite = engine::SpriteLibrary::Find("tile");
        return t;
    }
    // backgroundPart is kept from left to right, so the names alone show which tile was recycled
    // and where it went.
    std::vector<std::string> Order(const game::Parallaxing& p) const {
        std::vector<std::string> names;
        for (const auto& t : p.backgroundPart) names.push_back(t->gameObject().name());
        return names;
    }
};

TEST_F(ParallaxingTest, WithoutLoopingItOnlyMovesItself) {
    auto& camera = Camera({0.0f, 0.0f, -10.0f});
    auto& row = Layer("Row", {0.0f, 0.0f, 0.0f});
    // Far to the left of the view, where a looping row would recycle it.
    auto& a = Tile(row, "A", -20.0f);
    auto& p = row.gameObject().AddComponent<game::Parallaxing>();
    p.smoothing = 1.0f;
    driver.Frame(kDt);
    EXPECT_TRUE(p.backgroundPart.empty());
    camera.transform().SetPosition({0.1f, 0.0f, -10.0f});
    driver.Frame(kDt);
    // Target 100 x 0.1 the other way, eased at 1 x 0.025 of the way.
    EXPECT_NEAR(row.GetPosition().x, -10.0f * 0.025f, 1e-5f);
    EXPECT_EQ(a.GetLocalPosition().x, -20.0f) << "its children ride along, unrecycled";
}

TEST_F(ParallaxingTest, TheLeftmostTileMovesToTheRightEndOnlyOnceOutOfView) {
    // The half width is 2 x 1080 / 1920 = 1.125, so the view starts out from -9.125 to -6.875 and
    // moves with the camera.
    auto& camera = Camera({-8.0f, 0.0f, -10.0f}, 2.0f);  // a view 2 high either way, 1.125 wide
    auto& row = Layer("Row", {0.0f, 0.0f, 0.0f});
    // Child order B, A, C, D; B and A share an x and keep their child order.
    Tile(row, "B", -8.0f);
    Tile(row, "A", -8.0f);
    Tile(row, "C", 4.0f);
    Tile(row, "D", 0.0f);
    auto& p = row.gameObject().AddComponent<game::Parallaxing>();
    p.isLooping = true;
    p.smoothing = 0.0f;  // the row itself stays; only the recycling shows
    driver.Frame(kDt);
    // The first frame sorts the tiles by x. The sort has to be stable, or B and A, both at -8,
    // could change places.
    EXPECT_EQ(Order(p), (std::vector<std::string>{"B", "A", "D", "C"}));
    // B spans -10..-6. With the camera at -6.5 B is left of the centre but still in view: it stays.
    camera.transform().SetPosition({-6.5f, 0.0f, -10.0f});
    // The view is now -7.625 to -5.375, and B's right edge at -6 lies inside it.
    driver.Frame(kDt);
    EXPECT_EQ(Order(p).front(), "B");
    // Further right both B and A are out of view, but one tile moves per frame.
    camera.transform().SetPosition({-4.0f, 0.0f, -10.0f});
    // The view is now -5.125 to -2.875, past the right edge at -6 that B and A share.
    driver.Frame(kDt);
    EXPECT_EQ(Order(p), (std::vector<std::string>{"A", "D", "C", "B"}));
    const engine::Vec3 b = p.backgroundPart.back()->GetPosition();
    EXPECT_NEAR(b.x, 4.0f + 4.0f, 1e-5f) << "after C, by C's width";
    EXPECT_NEAR(b.y, -2.0f, 1e-5f) << "at the view's bottom edge";
    // A is placed after B, the new last tile: 8 + 4 = 12. D is next in the list but lies to the
    // right of the camera, so it would not follow.
    driver.Frame(kDt);
    EXPECT_EQ(Order(p), (std::vector<std::string>{"D", "C", "B", "A"}));
    EXPECT_NEAR(p.backgroundPart.back()->GetPosition().x, 12.0f, 1e-5f);
    // Going back left brings nothing back.
    camera.transform().SetPosition({-30.0f, 0.0f, -10.0f});
    driver.Frames(5, kDt);
    EXPECT_EQ(Order(p), (std::vector<std::string>{"D", "C", "B", "A"}));
}

TEST_F(ParallaxingTest, ALongFrameDoesNotOvershootTheTarget) {
    auto& camera = Camera({0.0f, 0.0f, -10.0f});
    auto& row = Layer("Row", {0.0f, 0.0f, 0.0f});
    auto& p = row.gameObject().AddComponent<game::Parallaxing>();
    p.smoothing = 10.0f;  // 10 x 0.2 s = 2: the literal step would go twice the way
    driver.Frame(0.2f);
    camera.transform().SetPosition({0.01f, 0.0f, -10.0f});
    // The target is 100 x 0.01 = 1 unit to the left. With the factor of 2 held at 1 the row stops
    // at -1 instead of going on to -2.
    driver.Frame(0.2f);
    EXPECT_NEAR(row.GetPosition().x, -1.0f, 1e-4f);
}

}  // namespace
