// A scene's first frame rasterizes only the sprites it draws; the others the scene names are
// rasterized after it (at the next draw offscreen, on a background thread for a window), each
// once, and are drawn with their own art whenever they appear.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/platform/OffscreenFixture.h"

namespace {

constexpr engine::Color kSky{0.2f, 0.4f, 0.6f, 1.0f};
const std::map<std::string, engine::Color> kColours = {
    {"shown", {1.0f, 0.0f, 0.0f, 1.0f}}, {"later_a", {0.0f, 1.0f, 0.0f, 1.0f}}, {"later_b", {0.0f, 0.0f, 1.0f, 1.0f}}};

// Flat art, one colour a sprite, that counts its draws by name from any thread, and can hold
// a sprite's draw until the test lets it go.
class GatedArt final : public engine::SpriteArtSource {
public:
    bool Draw(const engine::Sprite& sprite, int pixelsPerUnit, engine::SpriteImage& out) const override {
        const auto it = kColours.find(sprite.name);
        if (it == kColours.end()) return false;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            ++draws_[sprite.name];
            changed_.notify_all();
            // A hold that outlasts the test's patience is a fault (say, the frame waiting for it).
            if (!changed_.wait_for(lock, std::chrono::seconds(10), [&] { return held_.count(sprite.name) == 0; }))
                heldTooLong_ = true;
        }
        FlatArt flat;
        flat.colours = {*it};
        return flat.Draw(sprite, pixelsPerUnit, out);
    }
    void Hold(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.insert(name);
    }
    void Release(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.erase(name);
        changed_.notify_all();
    }
    int Draws(const std::string& name) const {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = draws_.find(name);
        return it == draws_.end() ? 0 : it->second;
    }
    bool heldTooLong() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return heldTooLong_;
    }
    // Waits (a few seconds at most) until a draw of `name` has begun.
    bool WaitForDraw(const std::string& name) const {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return draws_.count(name) != 0; });
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable std::map<std::string, int> draws_;
    std::set<std::string> held_;
    mutable bool heldTooLong_ = false;
};

class DeferredRaster : public OffscreenFixture {
protected:
    void SetUp() override {
        for (const auto& [name, colour] : kColours) engine::SpriteLibrary::Register({name, {0.5f, 0.5f}});
        startArt = &gated;
    }
    void TearDown() override {
        gated.Release("later_a");  // never left waiting, whatever failed
        OffscreenFixture::TearDown();
    }
    // The shown sprite in view; the later ones on objects that start inactive.
    void StartScene() {
        Start([this](engine::Scene& scene) {
            auto& camera = scene.Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = {0.0f, 0.0f, -10.0f}})
                               .AddComponent<engine::Camera>();
            camera.orthographicSize = 4.0f;  // 50 pixels a unit, (0, 0) at pixel (100, 200)
            camera.backgroundColor = kSky;
            AddSprite(scene, "shown", {-1.0f, 0.0f, 0.0f});
            laterA = &AddSprite(scene, "later_a", {1.0f, 0.0f, 0.0f});
            laterB = &AddSprite(scene, "later_b", {0.0f, 2.0f, 0.0f});
            laterA->SetActive(false);
            laterB->SetActive(false);
        });
    }
    static engine::GameObject& AddSprite(engine::Scene& scene, const char* name, engine::Vec3 position) {
        auto& go = scene.Create({.name = name, .localPosition = position});
        go.AddComponent<engine::SpriteRenderer>().sprite = engine::SpriteLibrary::Find(name);
        return go;
    }
    void ExpectColourAt(float x, float y, const std::string& sprite) {
        EXPECT_EQ(PixelAt(x, y).DistanceTo(Rgb::Of(kColours.at(sprite))), 0) << sprite << " at " << x << ", " << y;
    }

    GatedArt gated;
    engine::GameObject* laterA = nullptr;
    engine::GameObject* laterB = nullptr;
};

TEST_F(DeferredRaster, OffscreenTheRestIsRasterizedAtTheNextDraw) {
    StartScene();
    FramesAndDraw();
    EXPECT_EQ(gated.Draws("shown"), 1);
    EXPECT_EQ(gated.Draws("later_a"), 0) << "not drawn in the first frame, not rasterized for it";
    EXPECT_EQ(frontEnd().drawer().spriteTextures().rasterizedCount(), 1);
    FramesAndDraw();
    EXPECT_EQ(gated.Draws("later_a"), 1);
    EXPECT_EQ(gated.Draws("later_b"), 1);
    laterA->SetActive(true);
    laterB->SetActive(true);
    FramesAndDraw();
    ExpectColourAt(50.0f, 200.0f, "shown");
    ExpectColourAt(150.0f, 200.0f, "later_a");
    ExpectColourAt(100.0f, 300.0f, "later_b");
    for (const auto& [name, colour] : kColours) EXPECT_EQ(gated.Draws(name), 1) << name;
}

TEST_F(DeferredRaster, InAWindowTheRestIsRasterizedBesideTheFrames) {
    gated.Hold("later_a");
    StartScene();
    frontEnd().drawer().SetBackgroundRaster(true);
    FramesAndDraw();
    EXPECT_EQ(gated.Draws("later_a"), 0) << "the thread starts after the first frame";
    FramesAndDraw();
    ASSERT_TRUE(gated.WaitForDraw("later_a")) << "the background thread takes the first of the rest";
    // Frames go on while the thread is held; later_b waits behind later_a.
    FramesAndDraw(3);
    EXPECT_EQ(gated.Draws("later_b"), 0);
    ExpectColourAt(50.0f, 200.0f, "shown");
    // A queued sprite that appears is rasterized at once, here.
    laterB->SetActive(true);
    FramesAndDraw();
    ExpectColourAt(100.0f, 300.0f, "later_b");
    EXPECT_EQ(gated.Draws("later_b"), 1);
    // One the thread has in hand is waited for.
    gated.Release("later_a");
    laterA->SetActive(true);
    FramesAndDraw();
    ExpectColourAt(150.0f, 200.0f, "later_a");
    EXPECT_FALSE(frontEnd().drawer().spriteTextures().rasterizingInBackground());
    for (const auto& [name, colour] : kColours) EXPECT_EQ(gated.Draws(name), 1) << name;
    EXPECT_EQ(frontEnd().drawer().spriteTextures().rasterizedCount(), 3);
    EXPECT_FALSE(gated.heldTooLong()) << "a frame waited for the held sprite";
}

}  // namespace
